#include "app/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QResource>

#include "widgets/RawPicture.h"

namespace zelq {

QIcon ProgramIcon() {
  // One raw picture a size, read in place; the window system takes the size
  // nearest to what it shows (title bar, task bar, window switcher).
  const QDir icons(QStringLiteral(":/icons"));
  QIcon icon;
  for (const QString& name : icons.entryList(QDir::Files)) {
    const QResource resource(icons.filePath(name));
    if (const QImage image = RawPicture(resource.uncompressedData()); !image.isNull())
      icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

void ApplyProgramIcon() { QGuiApplication::setWindowIcon(ProgramIcon()); }

}  // namespace zelq

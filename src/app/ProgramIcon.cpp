#include "app/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>

#include "widgets/RawPicture.h"

namespace zelq {

QIcon ProgramIcon() {
  // One raw picture a size, read in place; the window system takes the size
  // nearest to what it shows (title bar, task bar, window switcher).
  const QDir icons(QStringLiteral(":/icons"));
  QIcon icon;
  for (const QString& name : icons.entryList(QDir::Files)) {
    if (const QPixmap pixmap = RawPixmap(icons.filePath(name)); !pixmap.isNull())
      icon.addPixmap(pixmap);
  }
  return icon;
}

void ApplyProgramIcon() { QGuiApplication::setWindowIcon(ProgramIcon()); }

}  // namespace zelq

// The shell's opener answers at once whether a program took the page.

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "core/Ui.h"
#include "platform/HelpOpener.h"

namespace zelq {

void HelpOpener::Open(const QString& path) {
  if (!QFileInfo(path).isFile()) return;
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
    ui_.Notice(NoViewerText(path));
}

HelpOpener::~HelpOpener() = default;

}  // namespace zelq

#include "platform/HelpOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace zelq {

void OpenHelpPage(const QString& path) {
  if (!QFileInfo(path).isFile()) return;
  // When no viewer is installed the page simply does not appear.
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace zelq

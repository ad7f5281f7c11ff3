// xdg-open runs in the background; its exit status tells whether any
// program took the page. It may also stay until the viewer it started ends.

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "core/Ui.h"
#include "platform/HelpOpener.h"

namespace zelq {

namespace {

// xdg-open's statuses for "no program for this file" and "the program failed".
constexpr int kNoToolFound = 3;
constexpr int kActionFailed = 4;

}  // namespace

void HelpOpener::Open(const QString& path) {
  if (!QFileInfo(path).isFile()) return;
  auto* opener = new QProcess(&running_);
  opener->setProgram(QStringLiteral("xdg-open"));
  opener->setArguments({QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString()});
  opener->setStandardOutputFile(QProcess::nullDevice());
  opener->setStandardErrorFile(QProcess::nullDevice());
  const QString page = path;
  QObject::connect(opener, &QProcess::errorOccurred, opener,
                   [this, opener, page](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     opener->deleteLater();
                     ui_.Notice(NoViewerText(page));
                   });
  QObject::connect(
      opener, &QProcess::finished, opener,
      [this, opener, page](int status, QProcess::ExitStatus how) {
        opener->deleteLater();
        if (how == QProcess::NormalExit && (status == kNoToolFound || status == kActionFailed))
          ui_.Notice(NoViewerText(page));
      });
  opener->start();
}

// An opener still waiting for its viewer is ended without a word; the
// viewer itself, its child, goes on.
HelpOpener::~HelpOpener() {
  for (QProcess* opener : running_.findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
    opener->disconnect();
    opener->kill();
    opener->waitForFinished();
  }
}

}  // namespace zelq

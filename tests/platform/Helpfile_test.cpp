#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include "platform/LinuxApiMod.h"
#include "store/dbMod.h"
#include "support/RecordingUi.h"

namespace zelq {
namespace {

// A folder with Html/index.htm and bin/xdg-open running `script`, first on
// PATH. No test starts the user's real viewer.
class HelpFolder {
 public:
  explicit HelpFolder(const QByteArray& script) {
    QDir(work_.path()).mkpath(QStringLiteral("bin"));
    QDir(work_.path()).mkpath(QStringLiteral("Html"));
    QFile opener(work_.filePath(QStringLiteral("bin/xdg-open")));
    opener.open(QIODevice::WriteOnly);
    opener.write("#!/bin/sh\n" + script + "\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile page(Page());
    page.open(QIODevice::WriteOnly);
    qputenv("PATH", work_.filePath(QStringLiteral("bin")).toLocal8Bit() + ':' + path_);
  }
  ~HelpFolder() { qputenv("PATH", path_); }
  QString Page() const { return work_.filePath(QStringLiteral("Html/index.htm")); }
  QString File(const char* name) const { return work_.filePath(QLatin1String(name)); }

 private:
  QTemporaryDir work_;
  QByteArray path_ = qgetenv("PATH");
};

struct App {
  int argc = 1;
  char name[20] = "zelq_platform_tests";
  char* argv[2] = {name, nullptr};
  QGuiApplication app{argc, argv};
};

// Runs the event loop until `done` or five seconds have passed.
template <typename Done>
void WaitFor(Done done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
}

// A missing page opens nothing and says nothing, as before.
TEST(Helpfile, MissingPageDoesNothing) {
  App app;
  HelpFolder folder("touch \"$0.ran\"");
  test::RecordingUi ui;
  LinuxApiMod api(ui);
  for (const QString& path : {folder.File("Html/absent.htm"), QString()}) api.Helpfile(path);
  QCoreApplication::processEvents();
  QThread::msleep(300);
  QCoreApplication::processEvents();
  EXPECT_FALSE(QFile::exists(folder.File("bin/xdg-open.ran")));
  EXPECT_TRUE(ui.shown.empty());
}

// The page goes to the opener as a file URL; when the opener finds no
// program for it, a notice names the page. Other endings say nothing.
TEST(Helpfile, APageNoProgramCanShowIsReportedWithItsPath) {
  struct Case {
    const char* script;
    bool reported;
  };
  const Case cases[] = {{"echo \"$1\" > \"$0.url\"; exit 0", false},
                        {"echo \"$1\" > \"$0.url\"; exit 3", true},
                        {"echo \"$1\" > \"$0.url\"; exit 4", true},
                        {"echo \"$1\" > \"$0.url\"; exit 1", false}};
  App app;
  for (const Case& c : cases) {
    HelpFolder folder(c.script);
    test::RecordingUi ui;
    {
      LinuxApiMod api(ui);
      api.Helpfile(folder.Page());
      WaitFor([&] { return !ui.shown.empty() || QFile::exists(folder.File("bin/xdg-open.url")); });
      // The opener has run; its ending reaches the program in the event loop.
      WaitFor([&, clock = QElapsedTimer()]() mutable {
        if (!clock.isValid()) clock.start();
        return !ui.shown.empty() || clock.elapsed() > 500;
      });
    }
    QFile url(folder.File("bin/xdg-open.url"));
    ASSERT_TRUE(url.open(QIODevice::ReadOnly)) << c.script;
    EXPECT_EQ(url.readAll().trimmed(), QUrl::fromLocalFile(folder.Page()).toEncoded()) << c.script;
    ASSERT_EQ(ui.shown.size(), c.reported ? 1u : 0u) << c.script;
    if (c.reported) {
      EXPECT_EQ(ui.shown[0].title, kMessageTitle);
      EXPECT_EQ(ui.shown[0].text, NoViewerText(folder.Page()));
      EXPECT_TRUE(ui.shown[0].text.endsWith(folder.Page()));
    }
  }
}

TEST(Helpfile, NoOpenerAtAllIsReported) {
  App app;
  HelpFolder folder("exit 0");
  qputenv("PATH", "/nonexistent");  // until the folder puts it back
  test::RecordingUi ui;
  LinuxApiMod api(ui);
  api.Helpfile(folder.Page());
  WaitFor([&] { return !ui.shown.empty(); });
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, NoViewerText(folder.Page()));
}

// An opener that waits for its viewer does not hold up the program's end,
// and the viewer it started goes on.
TEST(Helpfile, AnOpenerStillWaitingEndsQuietlyWithTheProgram) {
  App app;
  HelpFolder folder("sh -c 'sleep 1; touch \"$0.viewer\"' \"$0\" & wait");
  test::RecordingUi ui;
  {
    LinuxApiMod api(ui);
    api.Helpfile(folder.Page());
    QThread::msleep(200);
    QCoreApplication::processEvents();
  }
  WaitFor([&] { return QFile::exists(folder.File("bin/xdg-open.viewer")); });
  EXPECT_TRUE(QFile::exists(folder.File("bin/xdg-open.viewer")));
  EXPECT_TRUE(ui.shown.empty());
}

// The viewer the opener starts, and whatever that starts, never sees the
// database password: it leaves the environment when first read.
TEST(Helpfile, TheViewerDoesNotInheritTheDatabasePassword) {
  HelpFolder folder("env > \"$0.env.tmp\" && mv \"$0.env.tmp\" \"$0.env\"");
  qputenv("ZELQ_DB_PASSWORD", "not-for-the-viewer");
  EXPECT_EQ(DatabasePassword(), QStringLiteral("not-for-the-viewer"));
  App app;
  test::RecordingUi ui;
  LinuxApiMod api(ui);
  api.Helpfile(folder.Page());
  const QString seen = folder.File("bin/xdg-open.env");
  WaitFor([&] { return QFile::exists(seen); });
  QFile env(seen);
  ASSERT_TRUE(env.open(QIODevice::ReadOnly)) << "the viewer was not started";
  const QByteArray text = env.readAll();
  EXPECT_TRUE(text.contains("PATH="));
  EXPECT_FALSE(text.contains("ZELQ_DB_PASSWORD"));
  EXPECT_FALSE(text.contains("not-for-the-viewer"));
  EXPECT_EQ(DatabasePassword(), QStringLiteral("not-for-the-viewer"));
}

}  // namespace
}  // namespace zelq

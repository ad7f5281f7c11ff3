#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include "platform/LinuxApiMod.h"
#include "store/dbMod.h"

namespace zelq {
namespace {

// Only missing pages: an existing one would start the user's real viewer.
TEST(Helpfile, MissingPageReturnsQuietly) {
  int argc = 1;
  char name[] = "zelq_platform_tests";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);  // the opener is live, as in the program
  const QTemporaryDir work;
  LinuxApiMod api;
  for (const QString& path : {work.filePath("Html/absent.htm"), QString()}) {
    api.Helpfile(path);
  }
  SUCCEED();
}

// The viewer the opener starts, and whatever that starts, never sees the
// database password: it leaves the environment when first read.
TEST(Helpfile, TheViewerDoesNotInheritTheDatabasePassword) {
  const QTemporaryDir work;
  QDir(work.path()).mkpath(QStringLiteral("bin"));
  QDir(work.path()).mkpath(QStringLiteral("Html"));
  QFile viewer(work.filePath(QStringLiteral("bin/xdg-open")));
  ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
  viewer.write(
      "#!/bin/sh\nenv > \"$ZELQ_TEST_ENV_OUT.tmp\" && mv \"$ZELQ_TEST_ENV_OUT.tmp\" "
      "\"$ZELQ_TEST_ENV_OUT\"\n");
  viewer.close();
  viewer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QFile page(work.filePath(QStringLiteral("Html/index.htm")));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.close();
  const QString seen = work.filePath(QStringLiteral("env.txt"));
  qputenv("ZELQ_TEST_ENV_OUT", seen.toLocal8Bit());
  qputenv("PATH", work.filePath(QStringLiteral("bin")).toLocal8Bit() + ':' + qgetenv("PATH"));
  qunsetenv("BROWSER");
  qunsetenv("DEFAULT_BROWSER");
  qputenv("ZELQ_DB_PASSWORD", "not-for-the-viewer");

  EXPECT_EQ(DatabasePassword(), QStringLiteral("not-for-the-viewer"));
  int argc = 1;
  char name[] = "zelq_platform_tests";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    GTEST_SKIP() << "the offscreen platform starts no viewer; the X11 run does";
  }
  LinuxApiMod().Helpfile(page.fileName());
  for (int i = 0; i < 200 && !QFile::exists(seen); ++i) QThread::msleep(50);
  QFile env(seen);
  ASSERT_TRUE(env.open(QIODevice::ReadOnly)) << "the viewer was not started";
  const QByteArray text = env.readAll();
  EXPECT_TRUE(text.contains("ZELQ_TEST_ENV_OUT="));
  EXPECT_FALSE(text.contains("ZELQ_DB_PASSWORD"));
  EXPECT_FALSE(text.contains("not-for-the-viewer"));
  EXPECT_EQ(DatabasePassword(), QStringLiteral("not-for-the-viewer"));
}

}  // namespace
}  // namespace zelq

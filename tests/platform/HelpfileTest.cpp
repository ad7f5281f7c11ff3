#include "platform/LinuxApiMod.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zelq

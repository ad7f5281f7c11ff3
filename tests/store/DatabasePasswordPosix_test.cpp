// The database password in the process's own environment block, which
// /proc/<pid>/environ shows to the user's other processes for the whole run.
// CTest starts this program with ZELQ_DB_PASSWORD set, as a user starts zelq.

#include <gtest/gtest.h>

#include <QByteArray>
#include <fstream>
#include <iterator>
#include <string>

#include "store/dbMod.h"

namespace zelq {
namespace {

QByteArray EnvironmentBlock() {
  std::ifstream file("/proc/self/environ", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return QByteArray::fromStdString(bytes);
}

TEST(DatabasePassword, IsTakenWithoutATraceInTheProcessEnvironmentBlock) {
  const QByteArray password = ZELQ_TEST_PASSWORD;
  ASSERT_TRUE(EnvironmentBlock().contains("ZELQ_DB_PASSWORD=" + password))
      << "start this program with ZELQ_DB_PASSWORD=" << password.constData();

  EXPECT_EQ(DatabasePassword(), QString::fromLatin1(password));

  EXPECT_FALSE(EnvironmentBlock().contains(password));
  EXPECT_FALSE(qEnvironmentVariableIsSet("ZELQ_DB_PASSWORD"));
  EXPECT_EQ(DatabasePassword(), QString::fromLatin1(password));  // remembered
}

}  // namespace
}  // namespace zelq

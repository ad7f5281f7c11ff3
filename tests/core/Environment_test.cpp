// A secret taken out of the environment: given once, then gone for this
// process and for any program it starts.

#include "core/Environment.h"

#include <gtest/gtest.h>

#include <QProcessEnvironment>

namespace zelq {
namespace {

TEST(TakeEnvironmentVariable, GivesTheValueOnceAndLeavesNoVariableBehind) {
  constexpr char kName[] = "ZELQ_TEST_TAKEN";
  const QString value = QStringLiteral("pass word");
  ASSERT_TRUE(qputenv(kName, value.toLocal8Bit()));

  EXPECT_EQ(TakeEnvironmentVariable(kName), value);

  EXPECT_FALSE(qEnvironmentVariableIsSet(kName));
  EXPECT_FALSE(QProcessEnvironment::systemEnvironment().contains(QString::fromLatin1(kName)));
  EXPECT_EQ(TakeEnvironmentVariable(kName), std::nullopt);
}

}  // namespace
}  // namespace zelq

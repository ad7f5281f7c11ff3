// The picture of the judgement message window.

#include "quiz/MessageLogic.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zelq::test {
namespace {

TEST(MessageTest, ScoresFallIntoSevenGroups) {
  const int groups[] = {1, 1, 1, 1, 2, 2, 3, 4, 5, 6, 7};
  for (int scnt = 0; scnt <= 10; ++scnt) EXPECT_EQ(MessageGroup(scnt), groups[scnt]) << scnt;
  for (int scnt : {-1, 11, 100}) EXPECT_EQ(MessageGroup(scnt), 0) << scnt;
}

TEST(MessageTest, TheVariantComesFromTheSharedGeneratorOnEveryCall) {
  QTemporaryDir dir;
  AppState s;
  s.JpgPath = dir.path() + "/jpg/";
  QDir(dir.path()).mkpath("jpg");
  QFile picture(s.JpgPath + "g7-1.jpg");
  ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
  picture.close();

  // A fresh generator's variants are 3 3 3 2 2 4 1 4 4 3 1 2: only the
  // seventh and the eleventh draw find the one picture of group 7.
  const auto perfectDrills = [&](Random& rnd) {
    std::vector<QString> paths;
    for (int i = 0; i < 12; ++i) paths.push_back(endMessageGet(s, rnd, 10));
    return paths;
  };
  std::vector<QString> expected(12);
  expected[6] = expected[10] = s.JpgPath + "g7-1.jpg";
  Random first;
  Random second;
  EXPECT_EQ(perfectDrills(first), expected);
  EXPECT_EQ(perfectDrills(second), expected);

  // A score outside every group shows nothing but still takes its draw.
  Random third;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(endMessageGet(s, third, 11), "");
  EXPECT_EQ(endMessageGet(s, third, 10), expected[6]);
}

}  // namespace
}  // namespace zelq::test

// The charts' values in words: each genre's bar, each block's point and the
// average, and the lists the two charts give screen readers.

#include "charts/ChartWords.h"

#include <gtest/gtest.h>

#include "charts/ChartState.h"
#include "charts/JanruCHLogic.h"
#include "charts/JikeiCHLogic.h"

namespace zelq::test {
namespace {

// A genre bar takes its index and its tally of right and total answers; a block point takes its
// slot, score and label.
TEST(ChartWordsTest, ABarOrPointSaysItsValue) {
  const struct {
    QString words, expected;
  } cases[] = {
      {GenreBarWords(8, {6, 10}), "共通 解剖学: 正答率 60%"},
      {GenreBarWords(0, {0, 3}), "ＰＴ 一般: 正答率 0%"},
      {GenreBarWords(12, {0, 0}), "共通 その他: 未実施"},
      {GenreBarWords(3, {5, 8}), "ＯＴ 一般: 正答率 62%"},  // 62.5 to the even 62
      {BlockPointWords(19, 70, "K 1"), "20回目 K1: 正答率 70%"},
      {BlockPointWords(0, 0, "P9 "), "1回目 P9: 正答率 0%"},
      {BlockPointWords(4, 0, ""), "5回目: 未実施"},
      {AverageWords(65), "平均 正答率 65%"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.words, c.expected);
}

TEST(ChartWordsTest, TheGenreChartListsEveryGenre) {
  ChartState c;
  // Only genre 8 has answers, 3 right of 5, which gives 60 %.
  c.Genre(8, 3, 2);
  JanruCHLogic logic(c.s, c.sv);
  logic.Form_Load();
  const QStringList& bars = logic.View().bars;
  ASSERT_EQ(bars.size(), kGenreCount);
  EXPECT_EQ(bars[0], "ＰＴ 一般: 未実施");
  EXPECT_EQ(bars[8], "共通 解剖学: 正答率 60%");
}

TEST(ChartWordsTest, TheTimeChartListsTheAverageAndEveryBlock) {
  ChartState c;
  c.Block(18, 50, "K 1");
  c.Block(19, 80, "P 2");
  JikeiCHLogic logic(c.s, c.sv);
  logic.Form_Load();
  const QStringList& points = logic.View().points;
  // The average comes first, then one entry for each slot, so slot i is at index i + 1.
  ASSERT_EQ(points.size(), 1 + kResultSlots);
  // The two recorded blocks, 50 and 80, average 65.
  EXPECT_EQ(points[0], "平均 正答率 65%");
  EXPECT_EQ(points[1], "1回目: 未実施");
  EXPECT_EQ(points[19], "19回目 K1: 正答率 50%");
  EXPECT_EQ(points[20], "20回目 P2: 正答率 80%");
  EXPECT_EQ(JoinWords({"a", "b"}), "a\nb");
  // PlotName puts the words after a colon, joined by "、", or gives the name alone when there are
  // none.
  EXPECT_EQ(PlotName("直近20回の正答率", {"a", "b"}), "直近20回の正答率: a、b");
  EXPECT_EQ(PlotName("各回の出題範囲", {}), "各回の出題範囲");
}

}  // namespace
}  // namespace zelq::test

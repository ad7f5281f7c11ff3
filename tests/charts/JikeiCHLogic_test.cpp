// The time-series chart's computations: the average over the recorded blocks,
// what the plot draws and what the label strip prints.

#include "charts/JikeiCHLogic.h"

#include <gtest/gtest.h>

#include <vector>

#include "charts/ChartState.h"
#include "charts/PlotPrinters.h"
#include "core/Ui.h"

namespace zelq::test {
namespace {

struct Block {
  int slot;
  int16_t score;
  const char* label;
};

struct History {
  explicit History(const std::vector<Block>& blocks) {
    for (const Block& b : blocks) {
      // A later block in the same slot overwrites the earlier one.
      scores[b.slot] = b.score;
      labels[b.slot] = QString::fromUtf8(b.label);
    }
  }
  // Scores start at zero and labels empty, so any slot not named stays unrecorded.
  JikeiScores scores{};
  JikeiLabels labels;
};

std::vector<Block> Full(int16_t score) {
  std::vector<Block> all;
  // Every slot is recorded with the same score, labelled "*  ".
  for (int i = 0; i < kResultSlots; ++i) all.push_back({i, score, "*  "});
  return all;
}

TEST(JikeiAverageTest, OverTheRecordedBlocksOnly) {
  const struct {
    std::vector<Block> blocks;
    int16_t average;
    const char* why;
  } cases[] = {
      {{}, 0, "no block recorded yet"},
      {{{16, 60, "K 1"}, {17, 60, "K 1"}, {18, 60, "K 1"}, {19, 70, "K 1"}},
       62,
       "62.5 goes to the even 62"},
      {{{17, 70, "P 1"}, {18, 80, "*  "}, {19, 80, "9 P"}}, 77, "230 of 300 is 76.67"},
      {{{0, 70, "O 2"}, {19, 75, "O 2"}}, 72, "72.5 goes to the even 72; the oldest slot counts"},
      {{{18, 0, "K 1"}, {19, 50, "K 1"}}, 25, "a recorded 0 counts"},
      {{{5, 90, ""}, {19, 40, "K 1"}}, 40, "a score without a label is no block"},
      {Full(100), 100, "the largest sums, 2000 of 2000"},
  };
  for (const auto& c : cases) {
    const History h(c.blocks);
    RecordingUi ui;
    EXPECT_EQ(JikeiAverage(h.scores, h.labels, ui, "x"), c.average) << c.why;
    EXPECT_TRUE(ui.shown.empty()) << c.why;
  }
}

TEST(JikeiAverageTest, AScoreThatOverflowsTheSumIsReportedAndLeftOut) {
  // 32767 fills the 16-bit sum; each later addition would overflow it, so each is reported and
  // left out.
  const History h({{17, 32767, "K 1"}, {18, 10, "K 1"}, {19, 20, "K 1"}});
  RecordingUi ui;
  // 32767 of 300 in percent: both later scores overflow the 16-bit sum.
  EXPECT_EQ(JikeiAverage(h.scores, h.labels, ui, "frmJikeiCH.Form_Load"), 10922);
  // The context string passed in appears in each error line, once for each overflowing score.
  EXPECT_EQ(ui.Lines(), QStringList(2, "国家試験問題 Error - frmJikeiCH.Form_Load|6 : Overflow"));
}

TEST(JikeiPlotTest, BandsGridAverageThenTheRateLine) {
  // The average is handed in as 77 rather than computed.
  const History h({{17, 70, "P 1"}, {18, 60, "P 1"}, {19, 100, "P 1"}});
  const Plot plot = JikeiPlot(h.scores, 77);
  // Four bands, nine grid lines, one average line, then 19 segments joining the 20 slots.
  ASSERT_EQ(plot.items.size(), 4u + 9u + 1u + 19u);
  const std::vector<PlotItem> head(plot.items.begin(), plot.items.begin() + 4);
  // Each band spans x 0 to 38; they come first, so the grid and lines are painted over them.
  EXPECT_EQ(head, (std::vector<PlotItem>{PlotBox{{0, 100}, {38, 80}, {0, 255, 255}},
                                         PlotBox{{0, 80}, {38, 70}, {0, 255, 0}},
                                         PlotBox{{0, 70}, {38, 60}, {255, 255, 0}},
                                         PlotBox{{0, 60}, {38, 0}, {255, 128, 128}}}));
  for (int k = 0; k < 9; ++k) {
    const double y = 10.0 * (k + 1);
    EXPECT_EQ(std::get<PlotLine>(plot.items[4 + k]), (PlotLine{{-1, y}, {39, y}, kBlack, 1})) << y;
  }
  // The average line is blue, width 4, at its value across x 0 to 38.
  EXPECT_EQ(std::get<PlotLine>(plot.items[13]), (PlotLine{{0, 77}, {38, 77}, {0, 0, 255}, 4}));
  // Flat along 0 through the empty slots 0..16, then up to the first block.
  for (int i = 1; i <= 16; ++i) {
    // Segment i joins slot i - 1 at x 2(i - 1) to slot i at x 2i; slots 0 to 16 are empty and lie
    // on 0.
    const PlotLine flat{{2.0 * (i - 1), 0}, {2.0 * i, 0}, kBlack, 4};
    EXPECT_EQ(std::get<PlotLine>(plot.items[13 + i]), flat) << i;
  }
  const std::vector<PlotItem> tail(plot.items.end() - 3, plot.items.end());
  EXPECT_EQ(tail,
            (std::vector<PlotItem>{PlotLine{{32, 0}, {34, 70}, kBlack, 4},
                                   PlotLine{{34, 70}, {36, 60}, kBlack, 4},      // on the border
                                   PlotLine{{36, 60}, {38, 100}, kBlack, 4}}));  // the top edge
}

TEST(JikeiStripTest, TheFirstCharacterAboveTheLast) {
  const struct {
    const char* label;
    const char* upper;
    const char* lower;
  } cases[] = {{"P 1", "P", "1"}, {"*  ", "*", " "}, {"9 O", "9", "O"}, {"P K", "P", "K"},
               {"PX1", "P", "1"}, {"K", "K", "K"},   {"", "", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(UpperChar(QString::fromUtf8(c.label)), c.upper) << c.label;
    EXPECT_EQ(LowerChar(QString::fromUtf8(c.label)), c.lower) << c.label;
  }
}

TEST(JikeiStripTest, EachRecordedSlotPrintsUnderItsPoint) {
  const History h({{0, 50, "+  "}, {10, 0, ""}, {19, 90, "P 1"}});
  // Slot i prints at x 16i - 1, so slot 0 at -1 and slot 19 at 303; slot 10's empty label prints
  // nothing.
  const Plot strip = JanruStrip(h.labels);
  EXPECT_EQ(strip.scale.left, -8);
  EXPECT_EQ(strip.scale.right, 312);
  EXPECT_EQ(strip.scale.top, 0);
  EXPECT_EQ(strip.scale.bottom, 2);
  EXPECT_EQ(strip.items, (std::vector<PlotItem>{PlotText{{-1, 0}, "+"}, PlotText{{-1, 1}, " "},
                                                PlotText{{303, 0}, "P"}, PlotText{{303, 1}, "1"}}));
  // With no labels at all the strip has no items.
  EXPECT_TRUE(JanruStrip(History({}).labels).items.empty());
}

TEST(JikeiCHLogicTest, LoadingDrawsTheHistory) {
  ChartState cs;
  // The scores 70, 80 and 80 give 230 of 300, so the average is 77.
  const History h({{17, 70, "P 1"}, {18, 80, "*  "}, {19, 80, "9 P"}});
  cs.s.JikeiScore = h.scores;
  cs.s.JikeiLabel = h.labels;
  JikeiCHLogic logic(cs.s, cs.sv);
  logic.Form_Load();
  EXPECT_EQ(logic.View().caption, AppTitle);
  EXPECT_EQ(logic.View().average, 77);
  // The plot is built from the scores and the computed average, and the strip from the labels
  // alone.
  EXPECT_EQ(logic.View().picJikeich.items, JikeiPlot(h.scores, 77).items);
  EXPECT_EQ(logic.View().picJanru.items, JanruStrip(h.labels).items);
  EXPECT_TRUE(cs.ui.shown.empty());
}

}  // namespace
}  // namespace zelq::test

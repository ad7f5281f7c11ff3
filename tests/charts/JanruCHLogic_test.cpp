// The genre chart's computations: counting the marks, the rate of a genre,
// the evaluation bands and what the plot draws.

#include "charts/JanruCHLogic.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "charts/ChartState.h"
#include "charts/PlotPrinters.h"
#include "core/Ui.h"

namespace zelq::test {
namespace {

// `right` "○", then `wrong` "×", the rest `filler`.
GenreMarks Marks(int right, int wrong, const QString& filler = kMarkNone) {
  // The first `right` slots get the right mark and the next `wrong` slots the wrong mark; the rest
  // keep the filler.
  GenreMarks m;
  m.fill(filler);
  std::fill_n(m.begin(), right, kMarkRight);
  std::fill_n(m.begin() + right, wrong, kMarkWrong);
  return m;
}

TEST(JanruRateTest, RateOfTheRightAndWrongMarks) {
  const struct {
    int right, wrong;
    int16_t rate;
    const char* why;
  } cases[] = {
      {0, 0, 0, "nothing answered, as on a first run"},
      {20, 0, 100, "twenty right"},
      {0, 20, 0, "twenty wrong"},
      {1, 0, 100, "one right answer is enough"},
      {5, 3, 62, "62.5 goes to the even 62"},
      {3, 5, 38, "37.5 goes to the even 38"},
      {1, 7, 12, "12.5 goes to the even 12"},
      {7, 1, 88, "87.5 goes to the even 88"},
      {1, 2, 33, "33.3 rounds down"},
      {2, 1, 67, "66.7 rounds up"},
      {10, 7, 59, "58.8"},
      {15, 4, 79, "78.9"},
  };
  // The tally counts right marks and right plus wrong as the total; the rate is right over total
  // in percent, with halves going to the even neighbour.
  for (const auto& c : cases) {
    const GenreTally tally = TallyMarks(Marks(c.right, c.wrong));
    EXPECT_EQ(tally, (GenreTally{c.right, c.right + c.wrong})) << c.why;
    EXPECT_EQ(GenreRate(tally), c.rate) << c.why;
  }
}

TEST(JanruRateTest, OnlyTheExactMarksCount) {
  // Every one of these strings, however close to a mark, counts as neither right nor wrong,
  // leaving the tally at 1 of 2.
  const char* const others[] = {"－", "", "〇", "◯", "o", "O", "x", "X", "✕", "○ ", " ×", "○×"};
  for (const char* other : others)
    EXPECT_EQ(TallyMarks(Marks(1, 1, QString::fromUtf8(other))), (GenreTally{1, 2})) << other;
}

TEST(JanruRateTest, TheOrderOfTheSlotsDoesNotMatter) {
  GenreMarks scattered;
  scattered.fill(kMarkNone);
  // Three right and two wrong marks spread over the slots tally the same as when packed at the
  // front.
  for (int slot : {0, 7, 19}) scattered[slot] = kMarkRight;
  for (int slot : {3, 12}) scattered[slot] = kMarkWrong;
  EXPECT_EQ(TallyMarks(scattered), TallyMarks(Marks(3, 2)));
}

TEST(JanruRateTest, EachRateTakesItsBand) {
  const struct {
    int rate;
    Rgb colour;
  } cases[] = {{0, {255, 128, 128}}, {59, {255, 128, 128}}, {60, {255, 255, 0}},
               {69, {255, 255, 0}},  {70, {0, 255, 0}},     {79, {0, 255, 0}},
               {80, {0, 255, 255}},  {100, {0, 255, 255}}};
  // Band edges: below 60 pink, 60 to 69 yellow, 70 to 79 green, 80 and above cyan.
  for (const auto& c : cases) EXPECT_EQ(BandColour(c.rate), c.colour) << c.rate;
}

// Genres 0..5 at the band edges, 6 at 100, 7 at 5 of 8, the rest unanswered.
std::array<GenreMarks, kGenreCount> History() {
  std::array<GenreMarks, kGenreCount> h;
  // Every genre starts unanswered, then the first eight are overwritten.
  h.fill(Marks(0, 0));
  const int answers[][2] = {{10, 7}, {12, 8}, {9, 4}, {14, 6}, {15, 4}, {16, 4}, {20, 0}, {5, 3}};
  for (int g = 0; g < 8; ++g) h[g] = Marks(answers[g][0], answers[g][1]);
  return h;
}

TEST(JanruPlotTest, GridThenOneBarPerGenre) {
  const Plot plot = JanruPlot(History());
  // User x runs from -1 to 39, and y from 100 at the top down to 0 at the bottom.
  EXPECT_EQ(plot.scale.left, -1);
  EXPECT_EQ(plot.scale.right, 39);
  EXPECT_EQ(plot.scale.top, 100);
  EXPECT_EQ(plot.scale.bottom, 0);
  // Nine grid lines come first and the 13 bars after, so the bars are painted over the grid.
  ASSERT_EQ(plot.items.size(), 9u + 13u);
  for (int k = 0; k < 9; ++k) {
    const double y = 10.0 * (k + 1);
    // Each grid line spans the whole width, from x -1 to 39.
    EXPECT_EQ(std::get<PlotLine>(plot.items[k]), (PlotLine{{-1, y}, {39, y}, kBlack, 1})) << y;
  }
  const int rates[kGenreCount] = {59, 60, 69, 70, 79, 80, 100, 62, 0, 0, 0, 0, 0};
  for (int g = 0; g < kGenreCount; ++g) {
    // Bar g spans x 3g to 3g + 2 from its rate down to 0; genre 7 at 62, for instance, is a yellow
    // box from x 21 to 23.
    const PlotBox bar{{3.0 * g, double(rates[g])}, {3.0 * g + 2, 0}, BandColour(rates[g])};
    EXPECT_EQ(std::get<PlotBox>(plot.items[9 + g]), bar) << g;
  }
}

TEST(JanruPlotTest, AFirstRunDrawsThirteenZeroHeightBarsInTheLowestBand) {
  std::array<GenreMarks, kGenreCount> firstRun;
  firstRun.fill(Marks(0, 0));
  const Plot plot = JanruPlot(firstRun);
  // A rate of 0 still gives a box, of zero height and in the lowest band's colour.
  for (int g = 0; g < kGenreCount; ++g)
    EXPECT_EQ(std::get<PlotBox>(plot.items[9 + g]),
              (PlotBox{{3.0 * g, 0}, {3.0 * g + 2, 0}, kBandUnder60}));
}

TEST(JanruCHLogicTest, LoadingDrawsEveryGenreWhateverTheOptions) {
  ChartState cs;  // only K1 chosen in the options
  cs.s.JanruMark = History();
  JanruCHLogic logic(cs.s, cs.sv);
  logic.Form_Load();
  EXPECT_EQ(logic.View().caption, AppTitle);
  // The plot equals one built from the history alone, so the options do not filter the genres.
  EXPECT_EQ(logic.View().picJanruCH.items, JanruPlot(History()).items);
  // Loading shows nothing on the interface.
  EXPECT_TRUE(cs.ui.shown.empty());
}

}  // namespace
}  // namespace zelq::test

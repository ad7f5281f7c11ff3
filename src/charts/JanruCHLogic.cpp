/*
 * Counts each genre's marks, rates them and turns the rates into banded bars; Form_Load fills the
 * view from s_.JanruMark, building the plot inside Step and the spoken bar words from a second
 * tally of the same marks.
 */
#include "charts/JanruCHLogic.h"

#include "charts/ChartWords.h"
#include "core/ErrorReport.h"
#include "core/Numeric.h"

namespace zelq {

GenreTally TallyMarks(const GenreMarks& marks) {
  GenreTally t;
  for (const QString& cell : marks) {
    if (cell == kMarkRight) {
      ++t.correct;
      ++t.answered;
    } else if (cell == kMarkWrong) {
      ++t.answered;
    }
  }
  return t;
}

int16_t GenreRate(const GenreTally& tally) {
  if (tally.answered == 0) return 0;
  // Example: 3 right of 5 answered gives 60.
  return ToInt16(double(tally.correct) / double(tally.answered) * 100.0);
}

Plot JanruPlot(const std::array<GenreMarks, kGenreCount>& janruMark) {
  Plot plot;
  AddGrid(plot);
  for (int g = 0; g < kGenreCount; ++g) {
    const int16_t rate = GenreRate(TallyMarks(janruMark[g]));
    // Genre g takes x 3g to 3g + 2, leaving a gap of 1 before the next, so genre 12 spans 36..38.
    plot.items.push_back(PlotBox{{3.0 * g, double(rate)}, {3.0 * g + 2, 0}, BandColour(rate)});
  }
  return plot;
}

JanruCHLogic::JanruCHLogic(AppState& s, Services& sv)
    : ChartLogic(s, sv, QStringLiteral("frmJanruCH"), QStringLiteral("menu32.htm")) {}

void JanruCHLogic::Form_Load() {
  view_.caption = Caption();
  Step(sv_.ui, Source("Form_Load"), [&] { view_.picJanruCH = JanruPlot(s_.JanruMark); });
  for (int g = 0; g < kGenreCount; ++g) view_.bars << GenreBarWords(g, TallyMarks(s_.JanruMark[g]));
}

}  // namespace zelq

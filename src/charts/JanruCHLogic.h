#pragma once
// The genre results chart: the correct rate of each genre's latest answers
// as one bar per genre, coloured by its evaluation band.

#include <QStringList>
#include <array>
#include <cstdint>

#include "charts/ChartLogic.h"
#include "charts/ChartPlot.h"

namespace zelq {

using GenreMarks = std::array<QString, kResultSlots>;

struct GenreTally {
  int correct = 0;
  int answered = 0;
  friend bool operator==(const GenreTally&, const GenreTally&) = default;
};

// Counts "○" as a correct answer and "×" as a wrong one; every other cell,
// "－" in practice, is skipped. The order of the cells does not matter.
GenreTally TallyMarks(const GenreMarks& marks);

// correct / answered in percent, halves to the even neighbour; 0 when
// nothing was answered.
int16_t GenreRate(const GenreTally& tally);

// Grid first, then the bar of genre g from (3g, rate) down to (3g + 2, 0) in
// its band colour, covering the grid where they overlap.
Plot JanruPlot(const std::array<GenreMarks, kGenreCount>& janruMark);

// What the genre chart shows.
struct JanruCHView {
  QString caption;
  Plot picJanruCH;   // the bars over the grid
  QStringList bars;  // each bar in words (GenreBarWords), genre 0 first
};

// The genre chart's logic; frmJanruCH paints its view.
class JanruCHLogic : public ChartLogic {
 public:
  JanruCHLogic(AppState& s, Services& sv);

  const JanruCHView& View() const { return view_; }
  // Reads the result history once; the chart never changes afterwards.
  void Form_Load();

 private:
  JanruCHView view_;
};

}  // namespace zelq

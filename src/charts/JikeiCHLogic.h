#pragma once
// The time-series results chart: the correct rate of the latest 20 blocks as
// a line over the evaluation bands, their average as a thick blue line, and
// each block's scope label in a strip under the plot.

#include <QStringList>
#include <array>
#include <cstdint>

#include "charts/ChartLogic.h"
#include "charts/ChartPlot.h"

namespace zelq {

class Ui;

using JikeiScores = std::array<int16_t, kResultSlots>;  // AppState::JikeiScore
using JikeiLabels = std::array<QString, kResultSlots>;  // AppState::JikeiLabel

// The label strip: x -8..312 across, one text row per unit from the top.
// Slot i's characters start at x = 16i - 1, under the slot's point at x = 2i.
inline constexpr UserScale kStripScale{-8, 0, 312, 2};

// A slot holds a block once its label is not "".
inline bool IsRecorded(const QString& label) { return !label.isEmpty(); }

// Sum of the recorded scores over 100 per recorded block, in percent with
// halves to the even neighbour; 0 when nothing is recorded. Both sums are
// 16-bit: a score that overflows the sum is reported naming `source` and
// left out, and the rest goes on.
int16_t JikeiAverage(const JikeiScores& scores, const JikeiLabels& labels, Ui& ui,
                     const QString& source);

// Bands, grid, the average line, then the rate line through every slot (an
// empty slot takes part with its score 0).
Plot JikeiPlot(const JikeiScores& scores, int16_t average);

// The characters that a label shows: its first on the upper row and its last
// on the lower row; the middle one is never shown.
QString UpperChar(const QString& label);
QString LowerChar(const QString& label);

// The label strip: each slot's two characters; an empty label prints nothing.
Plot JanruStrip(const JikeiLabels& labels);

// What the time-series chart shows.
struct JikeiCHView {
  QString caption;
  int16_t average = 0;  // JikeiAverage of the recorded blocks
  Plot picJikeich;      // the bands, the grid, the average and the rate line
  Plot picJanru;        // the strip of scope labels (JanruStrip)
  QStringList points;   // the average, then each block's point in words, the oldest first
};

// The time-series chart's logic; frmJikeiCH paints its view.
class JikeiCHLogic : public ChartLogic {
 public:
  JikeiCHLogic(AppState& s, Services& sv);

  const JikeiCHView& View() const { return view_; }
  // Reads the result history once; the chart never changes afterwards.
  void Form_Load();

 private:
  JikeiCHView view_;
};

}  // namespace zelq

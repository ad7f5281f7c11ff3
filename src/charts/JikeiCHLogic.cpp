/*
 * Builds the time chart from the 20 result slots: JikeiAverage sums the recorded scores, JikeiPlot
 * layers bands, grid, the average line and the rate line in painting order, and JanruStrip places
 * each label's two characters under its slot. Form_Load computes the average first, since the plot
 * and the spoken words both use it.
 */
#include "charts/JikeiCHLogic.h"

#include "charts/ChartWords.h"
#include "core/ErrorReport.h"
#include "core/Numeric.h"

namespace zelq {

namespace {

constexpr int kThickLine = 4;  // the average and the rate line, in pixels
// Equals 38: slot i sits at x = 2i, so slot 19, the newest, is the right end.
constexpr double kLastPointX = 2.0 * (kResultSlots - 1);

// From the top band down; the plot stays white left of 0 and right of 38.
void AddBands(Plot& plot) {
  const struct {
    double from, to;
    Rgb colour;
  } bands[] = {{100, 80, kBand80}, {80, 70, kBand70}, {70, 60, kBand60}, {60, 0, kBandUnder60}};
  // Added before the grid so that the grid is painted over the bands.
  for (const auto& b : bands)
    plot.items.push_back(PlotBox{{0, b.from}, {kLastPointX, b.to}, b.colour});
}

}  // namespace

int16_t JikeiAverage(const JikeiScores& scores, const JikeiLabels& labels, Ui& ui,
                     const QString& source) {
  int16_t sum = 0;
  int16_t total = 0;
  for (int i = 0; i < kResultSlots; ++i) {
    if (!IsRecorded(labels[i])) continue;
    // The two additions are separate steps, so a failed score addition still counts its block in
    // total; total reaches at most 2000 and stays in range.
    Step(ui, source, [&] { sum = AddInt16(sum, scores[i]); });
    Step(ui, source, [&] { total = AddInt16(total, 100); });
  }
  if (total == 0) return 0;
  // Example: recorded scores 70 and 60 give 130 over 200, so 65.
  return ToInt16(double(sum) / double(total) * 100.0);
}

Plot JikeiPlot(const JikeiScores& scores, int16_t average) {
  Plot plot;
  AddBands(plot);
  AddGrid(plot);
  plot.items.push_back(
      PlotLine{{0, double(average)}, {kLastPointX, double(average)}, kAverageBlue, kThickLine});
  // Each segment joins slot i - 1 to slot i: 19 segments from x 0 to 38.
  for (int i = 1; i < kResultSlots; ++i)
    plot.items.push_back(PlotLine{
        {2.0 * (i - 1), double(scores[i - 1])}, {2.0 * i, double(scores[i])}, kBlack, kThickLine});
  return plot;
}

QString UpperChar(const QString& label) { return label.left(1); }
QString LowerChar(const QString& label) { return label.right(1); }

Plot JanruStrip(const JikeiLabels& labels) {
  Plot strip{kStripScale, {}};
  for (int i = 0; i < kResultSlots; ++i) {
    if (!IsRecorded(labels[i])) continue;
    // Slot 0 starts at -1 and slot 19 at 303, inside the strip's -8..312.
    const double x = 16.0 * i - 1;
    strip.items.push_back(PlotText{{x, 0}, UpperChar(labels[i])});
    strip.items.push_back(PlotText{{x, 1}, LowerChar(labels[i])});
  }
  return strip;
}

JikeiCHLogic::JikeiCHLogic(AppState& s, Services& sv)
    : ChartLogic(s, sv, QStringLiteral("frmJikeiCH"), QStringLiteral("menu31.htm")) {}

void JikeiCHLogic::Form_Load() {
  view_.caption = Caption();
  const QString source = Source("Form_Load");
  view_.average = JikeiAverage(s_.JikeiScore, s_.JikeiLabel, sv_.ui, source);
  Step(sv_.ui, source, [&] {
    view_.picJikeich = JikeiPlot(s_.JikeiScore, view_.average);
    view_.picJanru = JanruStrip(s_.JikeiLabel);
  });
  view_.points << AverageWords(view_.average);
  for (int i = 0; i < kResultSlots; ++i)
    view_.points << BlockPointWords(i, s_.JikeiScore[i], s_.JikeiLabel[i]);
}

}  // namespace zelq

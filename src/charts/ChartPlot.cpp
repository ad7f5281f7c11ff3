/*
 * Builds the pieces both plots share: the band colour for a rate, the grid lines and the scale
 * captions.
 */
#include "charts/ChartPlot.h"

namespace zelq {

// The thresholds are tested from the top down: 75 gives kBand70, and 59 gives kBandUnder60.
Rgb BandColour(int rate) {
  if (rate >= 80) return kBand80;
  if (rate >= 70) return kBand70;
  if (rate >= 60) return kBand60;
  return kBandUnder60;
}

void AddGrid(Plot& plot) {
  for (int y = 10; y <= 90; y += 10)
    plot.items.push_back(
        PlotLine{{plot.scale.left, double(y)}, {plot.scale.right, double(y)}, kBlack, 1});
}

// Index 3 gives "30%".
QString PercentCaption(int index) { return QString::number(10 * index) + QLatin1Char('%'); }

}  // namespace zelq

#pragma once
// The time-series results chart: the rate line and the average over the
// bands, and the strip of scope labels under the plot.

#include "charts/ChartForm.h"
#include "charts/JikeiCHLogic.h"

namespace zelq {

// The time-series chart's window over JikeiCHLogic.
class frmJikeiCH : public ChartForm {
  Q_OBJECT

 public:
  frmJikeiCH(AppState& s, Services& sv, ScreenNav& nav);

  // Creates the chart at the shared place, draws it and shows it.
  static frmJikeiCH* frmShow(AppState& s, Services& sv, ScreenNav& nav);

 protected:
  ChartLogic& Logic() override { return logic_; }
  void Form_Load() override;
  void PaintPlots() override;

 private:
  JikeiCHLogic logic_;

  QLabel* picJikeich = nullptr;
  QLabel* lblJjanru = nullptr;
  QLabel* lblJanru = nullptr;
  QLabel* picJanru = nullptr;
};

}  // namespace zelq

#pragma once
// The genre results chart: one bar per genre over the grid, the genre codes
// under the bars.

#include <array>

#include "charts/ChartForm.h"
#include "charts/JanruCHLogic.h"

namespace zelq {

// The genre chart's window over JanruCHLogic.
class frmJanruCH : public ChartForm {
  Q_OBJECT

 public:
  frmJanruCH(AppState& s, Services& sv, ScreenNav& nav);

  // Creates the chart at the shared place, draws it and shows it.
  static frmJanruCH* frmShow(AppState& s, Services& sv, ScreenNav& nav);

 protected:
  ChartLogic& Logic() override { return logic_; }
  void Form_Load() override;
  void PaintPlots() override;

 private:
  JanruCHLogic logic_;

  QLabel* picJanruCH = nullptr;
  std::array<QLabel*, kGenreCount> lblX{};
};

}  // namespace zelq

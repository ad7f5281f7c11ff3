#pragma once
// The options screen: the range of the next drill, the figure choice and the
// clear of the correct marks.

#include <QWidget>
#include <array>
#include <cstddef>

#include "screens/OptionLogic.h"
#include "widgets/ProgramZoom.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zelq {

// The options screen's window over OptionLogic.
class frmOption : public QWidget, public ZoomAware {
  Q_OBJECT

 public:
  frmOption(AppState& s, Services& sv, ScreenNav& nav);

  // Creates the options screen at the shared place, filled from AppState.
  static frmOption* frmShow(AppState& s, Services& sv, ScreenNav& nav);

  void ZoomChanged() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateHeading();
  void CreateGenreFrame();
  void CreateNenjiFrame();
  void CreateZuhanFrame();
  void CreateZoom();
  void CreateButtons();
  void Connect();
  template <std::size_t N>
  void ConnectGroup(const std::array<QRadioButton*, N>& group, void (OptionLogic::*handler)(int));
  void Render();
  TwipPos Position() const;

  OptionLogic logic_;
  ScreenNav& nav_;

  QPushButton* cmdOK = nullptr;
  QLabel* Label1 = nullptr;
  std::array<QRadioButton*, 2> optJanru{};
  QGroupBox* frameJanru = nullptr;
  std::array<QCheckBox*, kGenreCount> chkJSyu{};
  QGroupBox* frameMSyu = nullptr;
  std::array<QRadioButton*, 2> optMSyu{};
  QGroupBox* frameNenji = nullptr;
  std::array<QRadioButton*, 3> optNenji{};
  QComboBox* cmbNenji = nullptr;
  QGroupBox* frameZuhan = nullptr;
  std::array<QRadioButton*, 2> optZuhan{};
  QLabel* lblZoom = nullptr;
  QComboBox* cmbZoom = nullptr;
  QLabel* lblZoomNote = nullptr;
  QPushButton* cmdClearChk = nullptr;
  QPushButton* cmdHelp = nullptr;
};

}  // namespace zelq

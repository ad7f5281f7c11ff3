#pragma once
// The start screen: the hub from which drills, options, charts and help open.

#include <QWidget>
#include <optional>

#include "screens/MenuLogic.h"

class QLabel;
class QPushButton;

namespace zelq {

// The start screen's window over MenuLogic.
class frmMenu : public QWidget {
  Q_OBJECT

 public:
  frmMenu(AppState& s, Services& sv, ScreenNav& nav);

  // Creates the start screen at the shared place, rebuilds the set and shows it.
  static frmMenu* frmShow(AppState& s, Services& sv, ScreenNav& nav);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  QPushButton* AddButton(const char* name, const QString& caption, int topTwips);
  void Render();
  void Go(std::optional<Screen> next);
  TwipPos Position() const;

  MenuLogic logic_;
  ScreenNav& nav_;
  bool closingByProgram_ = false;

  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* lblRstcnt = nullptr;
  QPushButton* cmdMondai = nullptr;
  QPushButton* cmdJikeiCH = nullptr;
  QPushButton* cmdJanruCH = nullptr;
  QPushButton* cmdOption = nullptr;
  QPushButton* cmdVersion = nullptr;
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdEnd = nullptr;
};

}  // namespace zelq

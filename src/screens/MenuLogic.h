#pragma once
// The start screen's state and handlers, without widgets.

#include "core/AppState.h"
#include "core/Keys.h"
#include "core/Placement.h"
#include "core/ScreenNav.h"
#include "core/Services.h"

#include <QString>

#include <optional>

namespace zelq {

struct MenuView {
  QString caption;
  QString rstCount;  // "152問"
  bool rstCountVisible = false;
};

inline constexpr int kReviewChordKey = 'R';

class MenuLogic {
 public:
  MenuLogic(AppState& s, Services& sv, ScreenNav& nav);

  const MenuView& View() const { return view_; }

  // Every showing: sequential review ends, the set is rebuilt, the count shown.
  void frmShow();

  // Each returns the window to open next, if any; the position is the
  // window's top-left corner, stored before handing over.
  std::optional<Screen> cmdMondai_Click(TwipPos pos);
  std::optional<Screen> cmdMondai_KeyDown(int keyCode, int shift, TwipPos pos);
  std::optional<Screen> cmdJikeiCH_Click(TwipPos pos);
  std::optional<Screen> cmdJanruCH_Click(TwipPos pos);
  std::optional<Screen> cmdOption_Click(TwipPos pos);
  std::optional<Screen> cmdVersion_Click(TwipPos pos);
  void cmdHelp_Click();
  // Shuts the program down; the window then closes by the program's hand.
  void cmdEnd_Click();
  // unloadMode 0: the user closed the window by its close box.
  void Form_QueryUnload(int unloadMode);

 private:
  bool FigureVolumeStep();
  std::optional<Screen> HandOver(Screen next, TwipPos pos, const char* handler);

  AppState& s_;
  Services& sv_;
  ScreenNav& nav_;
  MenuView view_;
};

}  // namespace zelq

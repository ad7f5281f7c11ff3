#pragma once
// The start screen's state and handlers, without widgets.

#include <QString>
#include <optional>

#include "core/AppState.h"
#include "core/Keys.h"
#include "core/Placement.h"
#include "core/ScreenNav.h"
#include "core/Services.h"

namespace zelq {

// What the start screen shows; the widget copies it onto its controls.
struct MenuView {
  QString caption;
  QString rstCount;              // lblRstcnt: questions in the set, "152問"
  bool rstCountVisible = false;  // shown in genre mode when right ones are left out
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
  // "問題スタート": the quiz, once the figure volume is found and the set has questions.
  std::optional<Screen> cmdMondai_Click(TwipPos pos);
  // Shift+Ctrl+R on "問題スタート": the sequential review of the whole table.
  std::optional<Screen> cmdMondai_KeyDown(int keyCode, int shift, TwipPos pos);
  std::optional<Screen> cmdJikeiCH_Click(TwipPos pos);  // the results chart over time
  std::optional<Screen> cmdJanruCH_Click(TwipPos pos);  // the results chart by genre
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

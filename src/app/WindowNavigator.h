#pragma once
// Opens the program's windows by name, for the windows that hand over.

#include "core/AppState.h"
#include "core/ScreenNav.h"
#include "core/Services.h"

namespace zelq {

class WindowNavigator : public ScreenNav {
 public:
  WindowNavigator(AppState& s, Services& sv) : s_(s), sv_(sv) {}
  bool Show(Screen screen) override;
  void ShowJudgement(int correctAnswers) override;
  void EndProgram() override;
  // Brings the program's windows to the front, a modal one on top, and
  // gives the topmost the keyboard.
  static void RaiseWindows();

 private:
  AppState& s_;
  Services& sv_;
};

}  // namespace zelq

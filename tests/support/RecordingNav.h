#pragma once
// A navigator for logic tests: lists the screens and judgement messages that
// the windows would open, and shuts the program down for real.

#include <functional>
#include <vector>

#include "app/MainMod.h"
#include "core/AppState.h"
#include "core/ScreenNav.h"
#include "core/Services.h"

namespace zelq::test {

class RecordingNav : public ScreenNav {
 public:
  RecordingNav(AppState& s, Services& sv) : s_(s), sv_(sv) {}

  bool Show(Screen screen) override {
    screens.push_back(screen);
    return true;
  }
  void ShowJudgement(int correctAnswers) override {
    judgements.push_back(correctAnswers);
    if (onJudgement) onJudgement(correctAnswers);
  }
  void EndProgram() override { AppEnd(s_, sv_); }

  std::vector<Screen> screens;
  std::vector<int> judgements;           // every judgement message, in order
  std::function<void(int)> onJudgement;  // optional: runs while the message "is open"

 private:
  AppState& s_;
  Services& sv_;
};

}  // namespace zelq::test

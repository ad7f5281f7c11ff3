#include "screens/WindowNavigator.h"

#include "quiz/frmMondai.h"
#include "screens/frmMenu.h"

namespace zelq {

bool WindowNavigator::Show(Screen screen) {
  switch (screen) {
    case Screen::Menu:
      frmMenu::frmShow(s_, sv_, *this);
      return true;
    case Screen::Quiz:
      frmMondai::frmShow(s_, sv_, *this);
      return true;
    default:
      return false;  // the remaining windows arrive with their own subsystems
  }
}

}  // namespace zelq

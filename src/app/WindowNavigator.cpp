/*
 * Maps each Screen to the form that shows it, passing itself on so a form can hand over to the
 * next screen. Ending the program runs AppEnd. RaiseWindows is static, so it can be handed to the
 * instance lock without a navigator object.
 */
#include "app/WindowNavigator.h"

#include <QApplication>
#include <QWidget>

#include "app/MainMod.h"
#include "charts/frmJanruCH.h"
#include "charts/frmJikeiCH.h"
#include "quiz/frmMessage.h"
#include "quiz/frmMondai.h"
#include "quiz/frmShitei.h"
#include "screens/frmMenu.h"
#include "screens/frmOption.h"
#include "screens/frmVersion.h"

namespace zelq {

bool WindowNavigator::Show(Screen screen) {
  switch (screen) {
    case Screen::Menu:
      frmMenu::frmShow(s_, sv_, *this);
      return true;
    case Screen::Quiz:
      frmMondai::frmShow(s_, sv_, *this);
      return true;
    case Screen::SequentialReview:  // the start-number dialog, then the drill from there
      frmShitei::frmShow(s_, sv_);
      frmMondai::frmShow(s_, sv_, *this);
      return true;
    case Screen::JanruChart:
      frmJanruCH::frmShow(s_, sv_, *this);
      return true;
    case Screen::JikeiChart:
      frmJikeiCH::frmShow(s_, sv_, *this);
      return true;
    case Screen::Options:
      frmOption::frmShow(s_, sv_, *this);
      return true;
    case Screen::Version:  // modal: returns when the dialog has closed
      frmVersion::frmShow(s_, sv_);
      return true;
  }
  return false;  // not a screen of this program
}

void WindowNavigator::ShowJudgement(int correctAnswers) {
  frmMessage::frmShow(s_, sv_, correctAnswers);
}

void WindowNavigator::EndProgram() { AppEnd(s_, sv_); }

// top starts as the active modal widget, which the loop skips so that it is raised last and ends
// up above the rest. Without a modal one, the first visible top-level window becomes top.
// Minimized windows are restored first, because raising alone would leave them minimized.
void WindowNavigator::RaiseWindows() {
  QWidget* top = QApplication::activeModalWidget();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w == top) continue;
    if (w->isMinimized()) w->showNormal();
    w->raise();
    if (!top) top = w;
  }
  // With no visible window and no modal one, nothing gets the keyboard.
  if (!top) return;
  top->raise();
  top->activateWindow();
}

}  // namespace zelq

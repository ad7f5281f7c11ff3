#pragma once
// Driving the quiz windows in Qt Test: controls by name, clicks, the open
// windows, and a started program whose start screen is open.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QtTest>
#include <functional>
#include <vector>

#include "app/WindowNavigator.h"
#include "pictures/QuizPictures.h"
#include "quiz/frmMondai.h"
#include "screens/frmMenu.h"
#include "support/ProgramFolder.h"
#include "support/Windows.h"

namespace zelq::test {

// A key as the keyboard sends it: to the focused control.
inline void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, mods);
}

inline bool Activate(QWidget* form) {
  form->activateWindow();
  return QTest::qWaitForWindowActive(form);
}

inline int OpenWindowsCaptioned(const QString& caption) {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    n += w->isVisible() && w->windowTitle() == caption;
  return n;
}

// The program's navigator, listing the judgement messages it opens; a hook
// runs just before each opens.
struct JudgementListingNav : WindowNavigator {
  using WindowNavigator::WindowNavigator;
  void ShowJudgement(int correctAnswers) override {
    judgements.push_back(correctAnswers);
    if (beforeJudgement) beforeJudgement(correctAnswers);
    WindowNavigator::ShowJudgement(correctAnswers);
  }
  std::vector<int> judgements;
  std::function<void(int)> beforeJudgement;
};

// A started program over `rows` with figures off, the start screen open at
// (100, 80) and the quiz screen's pictures in its jpg folder.
struct QuizRun {
  explicit QuizRun(const std::vector<QuestionRow>& rows) : pf(rows) {
    if (pf.Start() != StartResult::ShowMenu) qFatal("start-up failed");
    pf.state.ZuhanMode = FigureMode::WithoutFigures;
    pf.state.FormLeft = 1500;
    pf.state.FormTop = 1200;
    QDir().mkpath(pf.Path("jpg"));
    for (const auto& [name, image] : pictures::QuizPictures()) image.save(pf.Path("jpg/" + name));
    frmMenu::frmShow(pf.state, pf.services, nav);
  }
  // Without closing: closing would hand over to the next window. Deleting a
  // screen deletes the windows it owns, so those are not deleted twice.
  ~QuizRun() {
    std::vector<QPointer<QWidget>> screens;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<frmMenu*>(w) || qobject_cast<frmMondai*>(w)) screens.emplace_back(w);
    for (const QPointer<QWidget>& w : screens) delete w.data();
  }
  frmMondai* StartDrill() {
    Click(OpenWindow<frmMenu>(), "cmdMondai");
    return OpenWindow<frmMondai>();
  }
  static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  ProgramFolder pf;
  JudgementListingNav nav{pf.state, pf.services};
};

}  // namespace zelq::test

// The start screen as a window: controls, hand-over and shut-down.

#include "screens/frmMenu.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/WindowNavigator.h"
#include "quiz/frmMondai.h"
#include "screens/frmVersion.h"
#include "support/FirstRun.h"
#include "support/ProgramFolder.h"
#include "support/Screenshot.h"
#include "support/Windows.h"
#include "widgets/WindowKit.h"

namespace zelq::test {

// Exercises the real start-screen window through Qt Test: layout, focus order, keyboard presses,
// hand-over and shut-down. Each slot builds its own program folder and window.
class frmMenuTest : public QObject {
  Q_OBJECT

  struct Run {
    // Options are applied after start-up but before the window is shown, so the window reads them
    // on opening; start-up failure ends the whole run.
    explicit Run(const std::function<void(AppState&)>& options = {}) {
      if (pf.Start() != StartResult::ShowMenu) qFatal("start-up failed");
      if (options) options(pf.state);
      form = frmMenu::frmShow(pf.state, pf.services, nav);
    }
    template <class W>
    W* Child(const char* name) const {
      // Looks a control up by its object name, so renaming a control in the form breaks these
      // tests.
      return form->findChild<W*>(QLatin1String(name));
    }
    // Runs the pending deleteLater calls, after which a closed window's QPointer reads null.
    void Settle() const { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void Activate() const {
      form->activateWindow();
      // QVERIFY inside a void helper returns only from this helper, so a failed wait is recorded
      // but the caller goes on.
      QVERIFY(QTest::qWaitForWindowActive(form));
    }

    // Initialised in declaration order: nav needs pf.state, and form is set only in the
    // constructor body.
    ProgramFolder pf;
    WindowNavigator nav{pf.state, pf.services};
    QPointer<frmMenu> form;
  };

 private slots:
  // Applied once before any window so sizes and places match the fixed pixel rectangles below.
  void initTestCase() { ApplyProgramFont(); }

  void controlsSitAtTheirPlaces() {
    Run run;
    QCOMPARE(run.form->size(), QSize(767, 548));
    QCOMPARE(run.form->palette().color(QPalette::Window), QColor(128, 255, 128));
    QCOMPARE(run.form->windowTitle(), AppTitle);
    const struct {
      const char* name;
      QRect px;
      const char* caption;
    } controls[] = {
        {"Image1", {16, 12, 550, 520}, nullptr},
        {"cmdMondai", {584, 24, 165, 37}, "問題スタート"},
        {"cmdJikeiCH", {584, 80, 165, 37}, "時系列成績グラフ"},
        {"cmdJanruCH", {584, 136, 165, 37}, "ジャンル別成績グラフ"},
        {"cmdOption", {584, 192, 165, 37}, "オプション"},
        {"Image2", {586, 238, 160, 150}, nullptr},
        {"lblRstcnt", {608, 288, 89, 25}, nullptr},
        {"cmdVersion", {584, 400, 165, 37}, "バージョン情報"},
        {"cmdHelp", {584, 448, 165, 37}, "ヘルプ"},
        {"cmdEnd", {584, 496, 165, 37}, "終了"},
    };
    for (const auto& c : controls) {
      QWidget* w = run.Child<QWidget>(c.name);
      QVERIFY2(w, c.name);
      QCOMPARE(w->geometry(), c.px);
      if (c.caption) QCOMPARE(static_cast<QPushButton*>(w)->text(), QString::fromUtf8(c.caption));
    }
    // Both image labels must have loaded a picture from the program folder.
    QVERIFY(!run.Child<QLabel>("Image1")->pixmap().isNull());
    QVERIFY(!run.Child<QLabel>("Image2")->pixmap().isNull());
    // The count label reflects the default folder's question set under the first-run options.
    QCOMPARE(run.Child<QLabel>("lblRstcnt")->text(), QStringLiteral("30問"));
    QVERIFY(run.Child<QLabel>("lblRstcnt")->isVisible());
    SaveScreenshot(run.form, "start-screen");
  }

  void tabOrderStartsAtTheStartButton() {
    Run run;
    run.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(run.form));
    QCOMPARE(QApplication::focusWidget(), run.Child<QWidget>("cmdMondai"));
    QStringList order;
    // Walks the focus chain from cmdMondai and keeps only push buttons, so labels and images in
    // the chain are skipped until seven names are collected.
    for (QWidget* w = run.Child<QWidget>("cmdMondai"); order.size() < 7; w = w->nextInFocusChain())
      if (qobject_cast<QPushButton*>(w)) order << w->objectName();
    QCOMPARE(order, QStringList({"cmdMondai", "cmdJikeiCH", "cmdJanruCH", "cmdOption", "cmdVersion",
                                 "cmdHelp", "cmdEnd"}));
  }

  // Enter and the keypad's Enter press the focused button as Space does: the
  // version dialog and its OK, help, and the drill, with the keyboard alone.
  void enterPressesTheFocusedButton() {
    // Figures off lets the drill start later without a volume.
    Run run([](AppState& s) { s.ZuhanMode = FigureMode::WithoutFigures; });
    run.Activate();
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
      QTest::keyClick(QApplication::focusWidget(), k, mods);
    };
    // Four Tabs from cmdMondai reach the fifth button in the order above, cmdVersion.
    for (int i = 0; i < 4; ++i) key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), run.Child<QWidget>("cmdVersion"));
    QString dialogFocus;
    bool dialogOpen = false;
    // Queued before the key press: the version dialog is modal, so this runs inside its event loop
    // while keyClick is still blocked, and QVERIFY(dialogOpen) relies on that.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<frmVersion*>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialogOpen = true;
      // Closing the dialog on failure keeps the blocked keyClick from waiting forever.
      if (!QTest::qWaitForWindowActive(dialog) || !QApplication::focusWidget()) {
        dialog->close();
        return;
      }
      dialogFocus = QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // its OK
      // Closes the dialog only if Return on its focused button left it open, so the test can go on
      // either way.
      if (dialog->isVisible()) dialog->close();
    });
    key(Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(dialogOpen);
    QCOMPARE(dialogFocus, QStringLiteral("cmdOK"));
    // After the dialog, no version window remains and the start screen is still shown.
    QVERIFY(!OpenWindow<frmVersion>());
    QVERIFY(run.form->isVisible());

    run.Activate();
    run.Child<QWidget>("cmdVersion")->setFocus();
    key(Qt::Key_Tab);
    // One Tab after cmdVersion is cmdHelp, so Return asks for help without showing a message.
    key(Qt::Key_Return);
    QCOMPARE(run.pf.api.helpPages, QStringList{run.pf.Path("Html/index.htm")});
    QVERIFY(run.pf.ui.shown.empty());

    // The drill opens once (this folder lacks the quiz screen's pictures,
    // which the quiz screen reports).
    key(Qt::Key_Tab);
    // From cmdHelp, one Tab reaches cmdEnd and the next wraps round to cmdMondai.
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), run.Child<QWidget>("cmdMondai"));
    key(Qt::Key_Return);
    // The start screen is deleted after the hand-over, and the quiz window takes its place.
    run.Settle();
    QVERIFY(run.form.isNull());
    QPointer<frmMondai> quiz = OpenWindow<frmMondai>();
    QVERIFY(quiz);
    int quizzes = 0;
    // Counts quiz windows to prove Return started exactly one drill.
    for (QWidget* w : QApplication::topLevelWidgets()) quizzes += bool(qobject_cast<frmMondai*>(w));
    QCOMPARE(quizzes, 1);
    delete quiz.data();  // without closing: closing would hand over
  }

  // The focused button carries a black frame that shows on the green screen;
  // the others do not.
  void theFocusedButtonIsFramedOnTheGreenScreen() {
    Run run;
    run.Activate();
    QCOMPARE(QApplication::focusWidget(), run.Child<QWidget>("cmdMondai"));
    const QImage shown = run.form->grab().toImage();
    // Samples one pixel kFocusInset inside the button's left edge at its vertical centre, where
    // the focus frame is drawn.
    const auto edge = [&shown](QWidget* b) {
      const QRect r = b->geometry();
      return shown.pixelColor(r.left() + kFocusInset, r.center().y());
    };
    QCOMPARE(edge(run.Child<QWidget>("cmdMondai")), QColor(Qt::black));
    // An unfocused button shows a light pixel at the same spot.
    QVERIFY(edge(run.Child<QWidget>("cmdJikeiCH")).lightness() > 128);
    QCOMPARE(run.Child<QWidget>("cmdMondai")->geometry(), QRect(584, 24, 165, 37));
    SaveScreenshot(run.form, "start-screen-focus");
  }

  // Ends the run with the window's own End button; after the deferred delete the window is gone,
  // the first-run settings are written and the database handle is cleared.
  void endButtonWritesTheFirstRunFileOnceAndCloses() {
    Run run;
    QTest::mouseClick(run.Child<QPushButton>("cmdEnd"), Qt::LeftButton);
    run.Settle();
    QVERIFY(run.form.isNull());
    QCOMPARE(run.pf.Read("zelq.txt"), FirstRunAppFile());
    QVERIFY(!run.pf.state.Db);
    QVERIFY(run.pf.ui.shown.empty());  // closing the database twice would report
  }

  // The close box takes the same way out as the End button.
  void closeBoxWritesTheFileToo() {
    Run run;
    run.form->close();
    run.Settle();
    QVERIFY(run.form.isNull());
    QCOMPARE(run.pf.Read("zelq.txt"), FirstRunAppFile());
    QVERIFY(run.pf.ui.shown.empty());
  }

  // Every genre Off gives a count of zero; clicking the start button shows the empty-set message
  // and keeps the window open.
  void emptySetRefusesTheDrillAndStays() {
    Run run([](AppState& s) {
      s.ZuhanMode = FigureMode::WithoutFigures;
      s.JSyuFlag.fill(GenreFlag::Off);
    });
    QCOMPARE(run.Child<QLabel>("lblRstcnt")->text(), QStringLiteral("0問"));
    QTest::mouseClick(run.Child<QPushButton>("cmdMondai"), Qt::LeftButton);
    QCOMPARE(
        run.pf.ui.Lines(),
        QStringList{"メッセージ|出題する問題がありません。\r\nオプションで選択してください。"});
    QVERIFY(run.form->isVisible());
  }

  // The click records the start page and leaves the window open.
  void helpButtonAsksForTheStartPage() {
    Run run;
    QTest::mouseClick(run.Child<QPushButton>("cmdHelp"), Qt::LeftButton);
    QCOMPARE(run.pf.api.helpPages, QStringList{run.pf.Path("Html/index.htm")});
    QVERIFY(!run.form.isNull());
  }

  // Twips become pixels at 15 per pixel: 1200 and 900 place the window at 80 and 60.
  void opensAtTheSharedPlace() {
    Run run([](AppState& s) {
      s.FormLeft = 1200;
      s.FormTop = 900;
    });
    QCOMPARE(run.form->pos(), QPoint(80, 60));
  }
};

}  // namespace zelq::test

// QTEST_MAIN creates the QApplication these window tests need and runs each private slot in turn.
QTEST_MAIN(zelq::test::frmMenuTest)
#include "frmMenu_test.moc"

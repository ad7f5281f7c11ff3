// The options screen as a window, opened from the start screen: controls,
// the mode rule, the choices by mouse and keyboard, the clear of the marks
// and the ways back to the start screen.

#include "screens/frmOption.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <tuple>

#include "app/WindowNavigator.h"
#include "quiz/frmMondai.h"
#include "screens/OptionsFixture.h"
#include "screens/frmMenu.h"
#include "store/GenreCode.h"
#include "support/Screenshot.h"
#include "support/Windows.h"
#include "widgets/WindowKit.h"

namespace zelq::test {

namespace {

// For example, "chkJSyu" with 8 gives "chkJSyu8".
QByteArray Indexed(const char* name, int index) { return name + QByteArray::number(index); }

// Clicks an option or a check box on its indicator.
void Tick(QWidget* form, const QByteArray& name) {
  QWidget* w = Child(form, name);
  // 6 pixels from the left edge and halfway down.
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

bool Checked(QWidget* form, const QByteArray& name) {
  // Fails by null dereference if the name is not a QAbstractButton.
  return Child<QAbstractButton>(form, name)->isChecked();
}

// Replaces the examination box's text, typed a character at a time as a
// keyboard in full-width input sends it, and ends it with Enter.
void TypeExamination(QWidget* form, const QString& text) {
  // The window must be active before the edit can take focus and receive key events.
  QLineEdit* edit = Child<QComboBox>(form, "cmbNenji")->lineEdit();
  form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form));
  edit->setFocus();
  edit->clear();
  // Each character goes out with a key code from its upper-case code point and the character
  // itself as text, so full-width characters arrive as typed text.
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(c.toUpper().unicode()), QString(c),
                        Qt::NoModifier);
  // Return ends the entry as a user would, after the last character.
  QTest::keyClick(edit, Qt::Key_Return);
}

// Every value the controls show, for comparing before and after.
QStringList Values(QWidget* form) {
  QStringList values;
  // Covers every checkable button, check boxes and option buttons alike.
  for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
    if (b->isCheckable()) values << b->objectName() + (b->isChecked() ? "=1" : "=0");
  // Sorting by name makes the list independent of the order findChildren returns; the box's text
  // is appended after the sort, so it always comes last.
  values.sort();
  return values << Child<QComboBox>(form, "cmbNenji")->currentText();
}

}  // namespace

// Exercises the real options window, always reached from the start screen, with the recording
// services noting help pages, messages and answers.
class frmOptionTest : public QObject {
  Q_OBJECT

  // A started program over MarkedQuestions() with the start screen open.
  struct Run {
    // The test picture is written at jpg/e.jpg, and the options are applied before the start
    // screen opens.
    explicit Run(const std::function<void(AppState&)>& options = {}) : pf(MarkedQuestions()) {
      if (pf.Start() != StartResult::ShowMenu) qFatal("start-up failed");
      QDir().mkpath(pf.Path("jpg"));
      QImage(8, 8, QImage::Format_RGB32).save(pf.Path("jpg/e.jpg"));
      if (options) options(pf.state);
      frmMenu::frmShow(pf.state, pf.services, nav);
    }
    // Deletes the windows without closing them: closing would hand over to
    // the next one. Guarded, as a window takes its pop-ups with it.
    ~Run() {
      const QWidgetList windows = QApplication::topLevelWidgets();
      // The top-level list is copied into QPointers before any delete, so a window removed with
      // its parent reads null and is skipped.
      for (const QPointer<QWidget>& w : QList<QPointer<QWidget>>(windows.begin(), windows.end()))
        if (qobject_cast<frmMenu*>(w) || qobject_cast<frmOption*>(w) || qobject_cast<frmMondai*>(w))
          delete w.data();
    }
    frmOption* OpenOptions() {
      // Clicking the start screen's option button hands over; after settling, the start screen is
      // deleted and the options window is open.
      Click(OpenWindow<frmMenu>(), "cmdOption");
      Settle();
      return OpenWindow<frmOption>();
    }
    auto Options() const { return OptionFields(pf.state); }
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // pf must be declared before nav, which is initialised from pf.state.
    ProgramFolder pf;
    WindowNavigator nav{pf.state, pf.services};
  };

 private slots:
  void initTestCase() { ApplyProgramFont(); }

  void controlsSitAtTheirPlaces() {
    Run run;
    frmOption* form = run.OpenOptions();
    QVERIFY(form);
    // The hand-over has removed the start screen.
    QVERIFY(!OpenWindow<frmMenu>());
    QCOMPARE(form->size(), QSize(767, 548));
    QCOMPARE(form->pos(), QPoint(0, 0));
    QCOMPARE(form->windowTitle(), QStringLiteral("オプション"));
    // Neither minimise nor maximise is offered.
    QVERIFY(!(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    const struct {
      const char* name;
      const char* parent;
      QRect px;
      QString caption;
    } controls[] = {
        {"Label1", "frmOption", {240, 16, 360, 32}, "出題範囲をチェックしてください"},
        {"optJanru0", "frmOption", {40, 64, 160, 30}, "ジャンル別出題"},
        {"frameJanru", "frmOption", {24, 72, 729, 161}, QString(41, ' ')},
        {"frameMSyu", "frameJanru", {456, 40, 241, 90}, ""},
        {"optMSyu0", "frameMSyu", {16, 24, 209, 24}, "全問題からの出題"},
        {"optMSyu1", "frameMSyu", {16, 56, 209, 24}, "正解問題を除く"},
        {"optJanru1", "frmOption", {40, 306, 130, 30}, "年次別出題"},
        {"frameNenji", "frmOption", {24, 312, 409, 145}, QString(34, ' ')},
        {"optNenji0", "frameNenji", {32, 32, 120, 24}, "理学療法"},
        {"optNenji1", "frameNenji", {32, 64, 120, 24}, "作業療法"},
        {"optNenji2", "frameNenji", {32, 96, 120, 24}, "共通問題"},
        {"cmbNenji", "frameNenji", {184, 32, 161, 24}, "３５回 2000年"},
        {"frameZuhan", "frmOption", {480, 312, 241, 90}, ""},
        {"optZuhan0", "frameZuhan", {24, 20, 201, 24}, "図ありで出題"},
        {"optZuhan1", "frameZuhan", {24, 54, 201, 24}, "図なしで出題"},
        {"cmdClearChk", "frmOption", {504, 424, 201, 33}, "不出題問題のクリア"},
        {"cmdHelp", "frmOption", {528, 504, 105, 33}, "ヘルプ"},
        {"cmdOK", "frmOption", {648, 504, 105, 33}, "スタート画面へ"},
    };
    for (const auto& c : controls) {
      QWidget* w = Child(form, c.name);
      QCOMPARE(w->geometry(), c.px);
      QCOMPARE(w->parentWidget()->objectName(), QLatin1String(c.parent));
      const QString text = qobject_cast<QLabel*>(w)      ? static_cast<QLabel*>(w)->text()
                           : qobject_cast<QGroupBox*>(w) ? static_cast<QGroupBox*>(w)->title()
                           : qobject_cast<QComboBox*>(w) ? static_cast<QComboBox*>(w)->currentText()
                                                         : static_cast<QAbstractButton*>(w)->text();
      QCOMPARE(text, c.caption);
    }
    const QColor columns[] = {QColor(Qt::black), QColor(128, 0, 0), QColor(0, 0, 255)};
    for (int i = 0; i < kGenreCount; ++i) {
      // Genres 0 to 2 fill the first column, 3 to 7 the second and 8 on the third; genre 9, for
      // example, is column 2, row 1, at (304, 48).
      const int column = i < 3 ? 0 : i < 8 ? 1 : 2;
      const int row = i - (column == 0 ? 0 : column == 1 ? 3 : 8);
      auto* box = Child<QCheckBox>(form, Indexed("chkJSyu", i));
      QCOMPARE(box->parentWidget(), Child(form, "frameJanru"));
      QCOMPARE(box->geometry(), QRect(16 + 144 * column, 24 + 24 * row, 140, 24));
      QCOMPARE(box->text(), GenreCaption(i));
      QCOMPARE(box->font().pointSizeF(), 12.0);
      // The text colour marks the column: black, dark red, then blue.
      QCOMPARE(box->palette().color(QPalette::Active, QPalette::WindowText), columns[column]);
    }
    for (const char* mode : {"optJanru0", "optJanru1"}) {
      QWidget* w = Child(form, mode);
      QVERIFY(w->font().bold());
      QCOMPARE(w->font().pointSizeF(), 14.25);
      QCOMPARE(w->palette().color(QPalette::Active, QPalette::WindowText), QColor(128, 0, 128));
    }
    QCOMPARE(Child(form, "Label1")->font().pointSizeF(), 18.0);
    auto* box = Child<QComboBox>(form, "cmbNenji");
    QVERIFY(box->isEditable());
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    // Seven examinations in order, so a list index runs from 0 to 6.
    QCOMPARE(items, QStringList({"２９回 1994年", "３０回 1995年", "３１回 1996年", "３２回 1997年",
                                 "３３回 1998年", "３４回 1999年", "３５回 2000年"}));

    // The first run's options: genre mode, K1, leave out correct answers, with figures.
    for (int i = 0; i < kGenreCount; ++i) QCOMPARE(Checked(form, Indexed("chkJSyu", i)), i == 8);
    for (const char* on : {"optJanru0", "optMSyu1", "optNenji2", "optZuhan0"})
      QVERIFY2(Checked(form, on), on);
    QVERIFY(Child(form, "chkJSyu0")->isEnabled());
    QVERIFY(!Child(form, "cmbNenji")->isEnabled());
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    // The window opens with focus on the OK button.
    QCOMPARE(QApplication::focusWidget(), Child(form, "cmdOK"));
    SaveScreenshot(form, "options-genre");
  }

  void examinationModeDisablesButNeverHidesAndSwitchingKeepsTheValues() {
    Run run(StoreExaminationOptions);
    const auto stored = run.Options();
    frmOption* form = run.OpenOptions();
    QVERIFY(Checked(form, "optJanru1"));
    // Genre mode enables the genre boxes and the answered filter and disables the examination
    // controls; examination mode does the reverse. Either way nothing is hidden, and figures,
    // clear, help and OK stay enabled.
    const auto expectEnabled = [form](bool genre) {
      for (int i = 0; i < kGenreCount; ++i) {
        QWidget* box = Child(form, Indexed("chkJSyu", i));
        QVERIFY(box->isVisible());
        QCOMPARE(box->isEnabled(), genre);
      }
      for (const char* name : {"optMSyu0", "optMSyu1"})
        QCOMPARE(Child(form, name)->isEnabled(), genre);
      for (const char* name : {"optNenji0", "optNenji1", "optNenji2", "cmbNenji"}) {
        QVERIFY(Child(form, name)->isVisible());
        QCOMPARE(Child(form, name)->isEnabled(), !genre);
      }
      for (const char* name : {"optZuhan0", "optZuhan1", "cmdClearChk", "cmdHelp", "cmdOK"})
        QVERIFY(Child(form, name)->isEnabled());
    };
    expectEnabled(false);
    for (int i = 0; i < kGenreCount; ++i)
      QCOMPARE(Checked(form, Indexed("chkJSyu", i)), kSomeGenres[i] == GenreFlag::Chosen);
    for (const char* on : {"optMSyu0", "optNenji1", "optZuhan1"}) QVERIFY2(Checked(form, on), on);
    QCOMPARE(Child<QComboBox>(form, "cmbNenji")->currentText(), QStringLiteral("３１回 1996年"));
    SaveScreenshot(form, "options-examination");

    // Snapshot of every control value; switching modes must change only the two mode buttons.
    QStringList values = Values(form);
    Tick(form, "optJanru0");
    expectEnabled(true);
    values.replaceInStrings("optJanru0=0", "optJanru0=1")
        .replaceInStrings("optJanru1=1", "optJanru1=0");
    QCOMPARE(Values(form), values);
    Tick(form, "optJanru1");
    expectEnabled(false);
    values.replaceInStrings("optJanru0=1", "optJanru0=0")
        .replaceInStrings("optJanru1=0", "optJanru1=1");
    QCOMPARE(Values(form), values);
    Click(form, "cmdOK");
    // OK after the round trip stores exactly the values that were loaded.
    QCOMPARE(run.Options(), stored);
  }

  void okTakesTheChoicesAndReturnsToTheStartScreen() {
    Run run;
    QPointer<frmOption> form = run.OpenOptions();
    // Ticks genres 0 and 12, unticks 8, then picks AskAll, examination mode, the first part and no
    // figures.
    for (const char* name :
         {"chkJSyu0", "chkJSyu8", "chkJSyu12", "optMSyu0", "optJanru1", "optNenji0", "optZuhan1"})
      Tick(form, name);
    // The fourth list item gives NenjiIdx 3.
    TypeExamination(form, QStringLiteral("３２回 1997年"));
    // 90 and 45 pixels are stored as 1350 and 675 twips at 15 per pixel, and the start screen
    // reopens at the same place.
    form->move(90, 45);
    Click(form, "cmdOK");
    run.Settle();
    QVERIFY(form.isNull());
    std::array<GenreFlag, kGenreCount> genres{};
    genres[0] = genres[12] = GenreFlag::Chosen;
    QCOMPARE(run.Options(), std::tuple(DrillMode::ByExamination, genres, AnsweredFilter::AskAll,
                                       ExamPart::Pt, int16_t(3), FigureMode::WithoutFigures));
    frmMenu* menu = OpenWindow<frmMenu>();
    QVERIFY(menu);
    QCOMPARE(menu->pos(), QPoint(90, 45));
    QCOMPARE(int(run.pf.state.FormLeft), 1350);
    QVERIFY(run.pf.ui.shown.empty());
  }

  // Reopened each time from the start screen, which the previous OK returned to.
  void theExaminationBoxTakesOnlyAListItem() {
    // Each case opens the options again from the start screen. A text that is not a list item
    // keeps the index left by the case before: 3 after the first case and 1 after the fourth.
    Run run([](AppState& s) { s.JanruMode = DrillMode::ByExamination; });
    const struct {
      QString text;
      int16_t nenjiIdx;
    } cases[] = {
        {"３２回 1997年", 3}, {"1997年", 3}, {"３０回", 3}, {"３０回 1995年", 1}, {"", 1},
    };
    for (const auto& c : cases) {
      frmOption* form = run.OpenOptions();
      QVERIFY(form);
      TypeExamination(form, c.text);
      // The box keeps the typed text and gains no item, so Enter does not add the entry to the
      // list.
      QCOMPARE(Child<QComboBox>(form, "cmbNenji")->currentText(), c.text);
      QCOMPARE(Child<QComboBox>(form, "cmbNenji")->count(), kNenjiItems);
      Click(form, "cmdOK");
      run.Settle();
      QCOMPARE(run.pf.state.NenjiIdx, c.nenjiIdx);
    }
  }

  void closeBoxKeepsTheOptionsAndShowsTheStartScreen() {
    Run run;
    const auto stored = run.Options();
    QPointer<frmOption> form = run.OpenOptions();
    // The ticks and typed text are dropped because the window is closed, not confirmed.
    for (const char* name : {"chkJSyu0", "chkJSyu8", "optJanru1", "optNenji0", "optZuhan1"})
      Tick(form, name);
    TypeExamination(form, QStringLiteral("２９回 1994年"));
    form->move(30, 15);
    form->close();
    run.Settle();
    QVERIFY(form.isNull());
    QCOMPARE(run.Options(), stored);
    QCOMPARE(OpenWindow<frmMenu>()->pos(), QPoint(30, 15));
    // 15 pixels are stored as 225 twips.
    QCOMPARE(int(run.pf.state.FormTop), 225);
  }

  void clearAsksAndOnlyYesClearsForGood() {
    Run run;
    // Ten K1 rows less the two marked correct.
    QCOMPARE(Child<QLabel>(OpenWindow<frmMenu>(), "lblRstcnt")->text(), QStringLiteral("8問"));
    QPointer<frmOption> form = run.OpenOptions();
    // The first clear is answered No and the second Yes.
    run.pf.ui.answers = {false, true};
    Click(form, "cmdClearChk");
    QCOMPARE(MarksOnDisk(run.pf), BuiltMarks());
    Click(form, "cmdClearChk");
    QCOMPARE(MarksOnDisk(run.pf), ClearedMarks());
    QCOMPARE(run.pf.ui.Lines(), QStringList(2, kClearQuestion));
    QVERIFY(form->isVisible());

    form->close();
    run.Settle();
    QCOMPARE(MarksOnDisk(run.pf), ClearedMarks());
    // Closing without OK keeps the clear, and the start screen, built again, now counts all ten K1
    // rows.
    QCOMPARE(Child<QLabel>(OpenWindow<frmMenu>(), "lblRstcnt")->text(), QStringLiteral("10問"));
  }

  void helpButtonAsksForTheOptionsPage() {
    Run run;
    frmOption* form = run.OpenOptions();
    Click(form, "cmdHelp");
    QCOMPARE(run.pf.api.helpPages, QStringList{run.pf.Path("Html/menu4.htm")});
    QVERIFY(form->isVisible());
  }

  // Enter presses the focused button: help, then OK back to the start screen;
  // on a check box it ticks nothing.
  void enterPressesTheFocusedButton() {
    // Enter on the help button asks for the page; Enter on a check box leaves it unticked; keypad
    // Enter on OK returns to the start screen. Help is asked for only once, and no message is
    // shown.
    Run run;
    QPointer<frmOption> form = run.OpenOptions();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    Child(form, "cmdHelp")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(run.pf.api.helpPages, QStringList{run.pf.Path("Html/menu4.htm")});
    Child(form, "chkJSyu0")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!Checked(form, "chkJSyu0"));
    QVERIFY(form->isVisible());
    Child(form, "cmdOK")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    run.Settle();
    QVERIFY(form.isNull());
    QVERIFY(OpenWindow<frmMenu>());
    QCOMPARE(run.pf.api.helpPages.size(), qsizetype(1));
    QVERIFY(run.pf.ui.shown.empty());
  }

  // The count on the start screen and the next drill follow the genres chosen.
  void theStartScreenFollowsTheChosenGenres() {
    const struct {
      const char* name;
      QList<const char*> clicks;
      const char* count;
      int firstQuestion;  // 0: the drill is refused
    } cases[] = {
        {"P1 instead of K1", {"chkJSyu8", "chkJSyu0"}, "5問", 11},
        {"K1 and P1", {"chkJSyu0"}, "13問", 1},
        {"no genre", {"chkJSyu8"}, "0問", 0},
    };
    for (const auto& c : cases) {
      // A fresh run per case, with figures off so that the drill starts without a volume.
      Run run([](AppState& s) { s.ZuhanMode = FigureMode::WithoutFigures; });
      frmOption* form = run.OpenOptions();
      // Index 0 holds the P1 rows and index 8 the K1 rows: P1 alone counts 5 starting at question
      // 11, and both count 8 K1 plus 5 P1 giving 13, starting at question 1.
      for (const char* name : c.clicks) Tick(form, name);
      Click(form, "cmdOK");
      run.Settle();
      frmMenu* menu = OpenWindow<frmMenu>();
      QVERIFY2(menu, c.name);
      QCOMPARE(Child<QLabel>(menu, "lblRstcnt")->text(), QString::fromUtf8(c.count));
      Click(menu, "cmdMondai");
      run.Settle();
      // A zero count refuses the drill with the empty-set message and leaves the start screen
      // open.
      if (c.firstQuestion == 0) {
        QCOMPARE(run.pf.ui.Lines(), QStringList{kNoQuestions});
        QVERIFY(menu->isVisible());
        continue;
      }
      frmMondai* quiz = OpenWindow<frmMondai>();
      QVERIFY2(quiz, c.name);
      // The quiz's text box shows the first question of the set, numbered as in the case.
      QCOMPARE(Child<QPlainTextEdit>(quiz, "txtMondai")->toPlainText(),
               QStringLiteral("問題 %1").arg(c.firstQuestion));
      QVERIFY(run.pf.ui.shown.empty());
    }
  }
};

}  // namespace zelq::test

// QTEST_MAIN supplies main and the QApplication, then runs the private slots in declaration order.
QTEST_MAIN(zelq::test::frmOptionTest)
#include "frmOption_test.moc"

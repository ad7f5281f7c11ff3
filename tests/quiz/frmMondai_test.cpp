// The quiz screen and the judgement message window as windows: controls,
// a whole drill clicked through from the start screen, and the ways back.

#include "quiz/frmMondai.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <QtTest>
#include <string_view>

#include "QuizWindows.h"
#include "app/WindowNavigator.h"
#include "pictures/QuizPictures.h"
#include "quiz/frmMessage.h"
#include "screens/frmMenu.h"
#include "store/dbMod.h"
#include "support/ProgramFolder.h"
#include "support/Screenshot.h"
#include "widgets/WindowKit.h"

namespace zelq::test {

namespace {

// The answer of question `no`; the drill below knows them all.
int AnswerOf(int no) { return no % 5 + 1; }

std::vector<QuestionRow> TwelveQuestions() {
  std::vector<QuestionRow> rows;
  for (int no = 1; no <= 12; ++no) rows.push_back(Question(no, "K1", "35", AnswerOf(no)));
  return rows;
}

QString Caption(QWidget* form, const QByteArray& name) {
  return Child<QPushButton>(form, name)->text();
}

QImage PictureOf(QWidget* form, const QByteArray& name) {
  return Child<QLabel>(form, name)->pixmap().toImage();
}

// The captions of the five answer buttons, the chosen one in 【】.
QStringList Choices(QWidget* form) {
  QStringList captions;
  for (int i = 0; i < kChoices; ++i) captions << Caption(form, "cmdSelect" + QByteArray::number(i));
  return captions;
}
QStringList Chosen(int choice) {
  QStringList captions;
  for (int i = 1; i <= kChoices; ++i) {
    const QString digit(QChar(0xFF10 + i));
    captions << (i == choice ? QStringLiteral("【") + digit + QStringLiteral("】") : digit);
  }
  return captions;
}

}  // namespace

class frmMondaiTest : public QObject {
  Q_OBJECT

  // The figure-free K1 set of twelve questions.
  struct Run : QuizRun {
    Run() : QuizRun(TwelveQuestions()) {}
    QImage Picture(const char* name) const { return QImage(pf.Path("jpg/") + QLatin1String(name)); }
  };

  // Chooses `choice` for the waiting question and judges it.
  static void Answer(frmMondai* quiz, int choice) {
    Click(quiz, "cmdSelect" + QByteArray::number(choice - 1));
    Click(quiz, "cmdHantei");
  }

 private slots:
  void initTestCase() { ApplyProgramFont(); }

  void controlsSitAtTheirPlaces() {
    Run run;
    frmMondai* quiz = run.StartDrill();
    QVERIFY(quiz);
    QCOMPARE(quiz->size(), QSize(767, 548));
    QCOMPARE(quiz->pos(), QPoint(100, 80));
    QCOMPARE(quiz->windowTitle(), AppTitle);
    QCOMPARE(quiz->palette().color(QPalette::Window), QColor(128, 255, 128));
    const struct {
      const char* name;
      QRect px;
      const char* caption;
    } controls[] = {
        {"Label1", {24, 12, 81, 17}, "◆問題文"},      {"Frame1", {496, 0, 113, 36}, "過去の成績"},
        {"lblLSeiseki", {40, 15, 57, 17}, "0 / 0"},   {"txtMondai", {16, 38, 609, 304}, nullptr},
        {"Label4", {648, 32, 101, 133}, ""},          {"cmdSelect0", {655, 39, 89, 25}, "１"},
        {"cmdSelect1", {655, 63, 89, 25}, "２"},      {"cmdSelect2", {655, 87, 89, 25}, "３"},
        {"cmdSelect3", {655, 111, 89, 25}, "４"},     {"cmdSelect4", {655, 135, 89, 25}, "５"},
        {"cmdHantei", {655, 183, 89, 29}, "判定"},    {"imgHantei", {648, 240, 103, 103}, nullptr},
        {"Label2", {24, 352, 73, 17}, "◇解説文"},     {"txtKaito", {16, 376, 609, 121}, nullptr},
        {"imgMondai", {648, 376, 103, 103}, nullptr}, {"Label3", {32, 504, 451, 29}, ""},
        {"lblKeika", {48, 509, 93, 21}, ""},          {"cmdHelp", {560, 504, 89, 29}, "ヘルプ"},
        {"cmdStop", {664, 504, 89, 29}, "メニュー"},
    };
    for (const auto& c : controls) {
      QWidget* w = Child(quiz, c.name);
      QCOMPARE(w->geometry(), c.px);
      QCOMPARE(w->parentWidget(),
               std::string_view(c.name) == "lblLSeiseki" ? Child(quiz, "Frame1") : quiz);
      if (!c.caption) continue;
      const QString text = qobject_cast<QLabel*>(w)      ? static_cast<QLabel*>(w)->text()
                           : qobject_cast<QGroupBox*>(w) ? static_cast<QGroupBox*>(w)->title()
                                                         : static_cast<QPushButton*>(w)->text();
      QCOMPARE(text, QString::fromUtf8(c.caption));
    }
    for (int i = 0; i < kSlots; ++i) {
      const QByteArray name = "cmdResult" + QByteArray::number(i);
      QCOMPARE(Child(quiz, name)->geometry(), QRect(152 + 32 * i, 508, 32, 22));
      QCOMPARE(Caption(quiz, name), QString());
    }
    const auto colour = [quiz](const char* name) {
      return Child(quiz, name)->palette().color(QPalette::Window);
    };
    for (const char* green : {"Frame1", "lblLSeiseki"})
      QCOMPARE(colour(green), QColor(128, 255, 128));
    QCOMPARE(colour("Label4"), QColor(192, 192, 192));
    QCOMPARE(colour("Label3"), QColor(Qt::black));
    QCOMPARE(colour("lblKeika"), QColor(Qt::black));
    QCOMPARE(Child(quiz, "lblKeika")->palette().color(QPalette::WindowText), QColor(Qt::white));
    for (const char* pane : {"txtMondai", "txtKaito"}) {
      auto* text = Child<QPlainTextEdit>(quiz, pane);
      QVERIFY(text->isReadOnly());
      QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
      QCOMPARE(text->focusPolicy(), Qt::StrongFocus);
      QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    }
    QCOMPARE(Child<QPlainTextEdit>(quiz, "txtMondai")->toPlainText(), QStringLiteral("問題 1"));
    QCOMPARE(PictureOf(quiz, "imgHantei"), run.Picture("e.jpg"));
    QVERIFY(Child<QLabel>(quiz, "imgHantei")->hasScaledContents());
    QVERIFY(Child<QLabel>(quiz, "imgMondai")->pixmap().isNull());
  }

  void tabOrderStartsAtTheMenuButton() {
    Run run;
    frmMondai* quiz = run.StartDrill();
    quiz->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(quiz));
    QCOMPARE(QApplication::focusWidget(), Child(quiz, "cmdStop"));
    QStringList order;
    for (int i = 0; i < 20; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      order << QApplication::focusWidget()->objectName();
    }
    // The figure thumbnail is passed over: the first question has no figure.
    QCOMPARE(order,
             QStringList({"txtMondai",  "cmdSelect0", "cmdSelect1", "cmdSelect2", "cmdSelect3",
                          "cmdSelect4", "cmdHantei",  "txtKaito",   "cmdHelp",    "cmdResult0",
                          "cmdResult1", "cmdResult2", "cmdResult3", "cmdResult4", "cmdResult5",
                          "cmdResult6", "cmdResult7", "cmdResult8", "cmdResult9", "cmdStop"}));
  }

  // Ten questions in set order: 3, 8 and 9 answered wrong, the rest right.
  void aGenreDrillFromTheStartScreenAndBack() {
    Run run;
    QPointer<frmMondai> quiz = run.StartDrill();
    QVERIFY(quiz);
    QVERIFY(!OpenWindow<frmMenu>());
    quiz->move(120, 90);  // the drill remembers where it was left

    Click(quiz, "cmdHantei");
    QTest::keyClick(Child(quiz, "cmdHantei"), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(run.pf.ui.Lines(),
             QStringList({"メッセージ|答えを選択してください。", "メッセージ|解説"}));
    Click(quiz, "cmdSelect1");
    QCOMPARE(Caption(quiz, "cmdSelect1"), QStringLiteral("【２】"));
    SaveScreenshot(quiz, "quiz-waiting");

    const auto judge = [&](int no) {
      QCOMPARE(Child<QPlainTextEdit>(quiz, "txtMondai")->toPlainText(),
               QStringLiteral("問題 %1").arg(no));
      const bool right = no != 3 && no != 8 && no != 9;
      Answer(quiz, right ? AnswerOf(no) : AnswerOf(no) % 5 + 1);
      QCOMPARE(Caption(quiz, "cmdResult" + QByteArray::number(no - 1)),
               right ? kMarkRight : kMarkWrong);
      QCOMPARE(PictureOf(quiz, "imgHantei"), run.Picture(right ? "e3.jpg" : "f3.jpg"));
      QCOMPARE(Child<QPlainTextEdit>(quiz, "txtKaito")->toPlainText(),
               QStringLiteral("%1 解説").arg(no));
    };
    for (int no = 1; no <= 3; ++no) {
      judge(no);
      if (no == 1) SaveScreenshot(quiz, "quiz-right");
      if (no < 3) Click(quiz, "cmdHantei");
    }
    QCOMPARE(Child<QLabel>(quiz, "lblKeika")->text(), QStringLiteral("2 / 3"));
    QCOMPARE(Caption(quiz, "cmdHantei"), kHanteiNext);
    SaveScreenshot(quiz, "quiz-wrong");

    Click(quiz, "cmdResult0");  // a look back at question 1
    QCOMPARE(Child<QPlainTextEdit>(quiz, "txtMondai")->toPlainText(), QStringLiteral("問題 1"));
    QCOMPARE(Caption(quiz, "cmdSelect1"), QStringLiteral("【２】"));
    QCOMPARE(PictureOf(quiz, "imgHantei"), run.Picture("e.jpg"));
    for (int no = 4; no <= 9; ++no) {
      Click(quiz, "cmdHantei");
      judge(no);
    }
    Click(quiz, "cmdHantei");

    // Slot 10 ends the drill: the message window opens over the quiz screen.
    QPoint messageAt;
    QSize messageSize;
    QString messageTitle;
    QImage messagePicture;
    QString markBehind;
    run.nav.beforeJudgement = [&](int) {
      QTimer::singleShot(0, [&] {
        QWidget* message = QApplication::activeModalWidget();
        if (!message) return;
        messageAt = message->pos();
        messageSize = message->size();
        messageTitle = message->windowTitle();
        messagePicture = PictureOf(message, "imgMessage");
        markBehind = Caption(quiz, "cmdResult9");  // the judged screen shows behind it
        SaveScreenshot(message, "quiz-message");
        Click(message, "imgMessage");
      });
    };
    judge(10);
    QCOMPARE(run.nav.judgements, std::vector<int>{7});
    QCOMPARE(messageTitle, QStringLiteral("判定メッセージ"));
    QCOMPARE(messageAt, QPoint((1800 + 1500) / 15, (1350 + 4000) / 15));
    QCOMPARE(messageSize, QSize(610, 110));
    QCOMPARE(messagePicture, run.Picture("g4-3.jpg"));  // the first draw of the generator
    QCOMPARE(markBehind, kMarkRight);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(Child<QLabel>(quiz, "lblKeika")->text(), QStringLiteral("7 / 10"));
    QCOMPARE(Caption(quiz, "cmdHantei"), kHanteiBack);
    SaveScreenshot(quiz, "quiz-end");

    Click(quiz, "cmdHantei");
    run.Settle();
    QVERIFY(quiz.isNull());
    frmMenu* menu = OpenWindow<frmMenu>();
    QVERIFY(menu);
    QCOMPARE(menu->pos(), QPoint(120, 90));
    QCOMPARE(run.pf.ui.shown.size(), size_t(2));  // nothing went wrong on the way
  }

  // The same drill with the keyboard alone: Enter on the start button, then
  // for each question a digit (main row and keypad in turn), which takes the
  // focus to the judge button, Enter to judge and Enter again for the next.
  // Enter closes the message and Enter on "戻る" goes back to the start screen.
  void aWholeDrillByKeyboardOnly() {
    Run run;
    QVERIFY(Activate(OpenWindow<frmMenu>()));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdMondai"));
    Key(Qt::Key_Return);
    QPointer<frmMondai> quiz = OpenWindow<frmMondai>();
    QVERIFY(quiz);
    QVERIFY(Activate(quiz));
    QCOMPARE(QApplication::focusWidget(), Child(quiz, "cmdStop"));

    QString messageTitle;
    run.nav.beforeJudgement = [&](int) {
      QTimer::singleShot(0, [&] {
        QWidget* message = QApplication::activeModalWidget();
        if (!message) return;
        messageTitle = message->windowTitle();
        QTest::keyClick(message, Qt::Key_Return);
      });
    };
    for (int no = 1; no <= 10; ++no) {
      QCOMPARE(Child<QPlainTextEdit>(quiz, "txtMondai")->toPlainText(),
               QStringLiteral("問題 %1").arg(no));
      const bool right = no != 3 && no != 8 && no != 9;
      const int choice = right ? AnswerOf(no) : AnswerOf(no) % 5 + 1;
      Key(Qt::Key(Qt::Key_0 + choice), no % 2 ? Qt::NoModifier : Qt::KeypadModifier);
      QCOMPARE(Choices(quiz), Chosen(choice));
      QCOMPARE(QApplication::focusWidget(), Child(quiz, "cmdHantei"));
      if (no == 1) {
        SaveScreenshot(quiz, "quiz-keyboard");
        // The explanation chord on the judge button still shows the gist.
        Key(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(run.pf.ui.Lines(), QStringList{"メッセージ|解説"});
      }
      Key(Qt::Key_Return);
      if (no == 10) QVERIFY(Activate(quiz));  // the message was over it
      QCOMPARE(Caption(quiz, "cmdResult" + QByteArray::number(no - 1)),
               right ? kMarkRight : kMarkWrong);
      QCOMPARE(Child<QPlainTextEdit>(quiz, "txtKaito")->toPlainText(),
               QStringLiteral("%1 解説").arg(no));
      // Judged, the answer stands: a digit now presses a button that ignores it.
      Key(Qt::Key(Qt::Key_0 + choice % 5 + 1));
      QCOMPARE(Choices(quiz), Chosen(choice));
      if (no < 10) {
        QCOMPARE(Caption(quiz, "cmdHantei"), kHanteiNext);
        Key(Qt::Key_Enter, Qt::KeypadModifier);
      }
    }
    QCOMPARE(run.nav.judgements, std::vector<int>{7});
    QCOMPARE(messageTitle, QStringLiteral("判定メッセージ"));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(Child<QLabel>(quiz, "lblKeika")->text(), QStringLiteral("7 / 10"));
    QCOMPARE(Caption(quiz, "cmdHantei"), kHanteiBack);

    QCOMPARE(QApplication::focusWidget(), Child(quiz, "cmdHantei"));
    Key(Qt::Key_Return);
    run.Settle();
    QVERIFY(quiz.isNull());
    QVERIFY(OpenWindow<frmMenu>());
    QCOMPARE(run.pf.ui.shown.size(), size_t(1));  // the gist, and nothing went wrong
  }

  // A digit presses its answer button from every control of the screen, the
  // read-only panes included, and takes the focus to the judge button; other
  // digits, modified ones and a held key's repeats press nothing and leave
  // the focus where it is.
  void digitsPressTheAnswersWhereverTheFocusIs() {
    Run run;
    frmMondai* quiz = run.StartDrill();
    QVERIFY(Activate(quiz));
    const struct {
      const char* focus;
      Qt::Key key;
      Qt::KeyboardModifiers mods;
      int chosen;  // after the key
    } cases[] = {
        {"cmdStop", Qt::Key_3, Qt::NoModifier, 3},
        {"txtMondai", Qt::Key_2, Qt::NoModifier, 2},
        {"txtKaito", Qt::Key_5, Qt::KeypadModifier, 5},
        {"cmdResult0", Qt::Key_1, Qt::NoModifier, 1},
        {"cmdSelect4", Qt::Key_4, Qt::KeypadModifier, 4},
        {"cmdHelp", Qt::Key_0, Qt::NoModifier, 4},
        {"cmdHantei", Qt::Key_6, Qt::NoModifier, 4},
        {"txtMondai", Qt::Key_9, Qt::KeypadModifier, 4},
        {"cmdStop", Qt::Key_1, Qt::ControlModifier, 4},
        {"cmdStop", Qt::Key_2, Qt::AltModifier, 4},
        {"cmdHantei", Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier, 4},
    };
    for (const auto& c : cases) {
      Child(quiz, c.focus)->setFocus(Qt::MouseFocusReason);
      Key(c.key, c.mods);
      QVERIFY2(Choices(quiz) == Chosen(c.chosen), c.focus);
      const bool choice = c.key >= Qt::Key_1 && c.key <= Qt::Key_5 &&
                          (c.mods & ~Qt::KeypadModifier) == Qt::NoModifier;
      QCOMPARE(QApplication::focusWidget(), Child(quiz, choice ? "cmdHantei" : c.focus));
    }
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"), true);
    QApplication::sendEvent(Child(quiz, "cmdStop"), &repeat);
    QCOMPARE(Choices(quiz), Chosen(4));
    QVERIFY(run.pf.ui.shown.empty());
  }

  // Enter on the other buttons: help, a mark looked back at, and "メニュー".
  void enterOnTheOtherButtons() {
    Run run;
    QPointer<frmMondai> quiz = run.StartDrill();
    QVERIFY(Activate(quiz));
    Key(Qt::Key_2);
    Child(quiz, "cmdHantei")->setFocus();
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    QCOMPARE(Child<QPlainTextEdit>(quiz, "txtMondai")->toPlainText(), QStringLiteral("問題 2"));
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Child(quiz, "txtKaito"));
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Child(quiz, "cmdHelp"));
    Key(Qt::Key_Return);
    QCOMPARE(run.pf.api.helpPages, QStringList{run.pf.Path("Html/menu2.htm")});
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Child(quiz, "cmdResult0"));
    Key(Qt::Key_Return);  // waiting: the look back is refused, as a click is
    QCOMPARE(Child<QPlainTextEdit>(quiz, "txtMondai")->toPlainText(), QStringLiteral("問題 2"));
    Key(Qt::Key_4);
    Child(quiz, "cmdHantei")->setFocus();
    Key(Qt::Key_Return);
    Child(quiz, "cmdResult0")->setFocus();
    Key(Qt::Key_Enter, Qt::KeypadModifier);  // judged: question 1 shows again
    QCOMPARE(Child<QPlainTextEdit>(quiz, "txtMondai")->toPlainText(), QStringLiteral("問題 1"));
    QCOMPARE(Choices(quiz), Chosen(2));
    SaveScreenshot(quiz, "quiz-mark-focus");
    Child(quiz, "cmdStop")->setFocus();
    Key(Qt::Key_Return);
    run.Settle();
    QVERIFY(quiz.isNull());
    QVERIFY(OpenWindow<frmMenu>());
    QVERIFY(run.pf.ui.shown.empty());
  }

  void menuButtonAndCloseBoxBothGoBack() {
    Run run;
    QPointer<frmMondai> quiz = run.StartDrill();
    Click(quiz, "cmdHelp");
    QCOMPARE(run.pf.api.helpPages, QStringList{run.pf.Path("Html/menu2.htm")});
    quiz->move(60, 45);
    Click(quiz, "cmdStop");
    run.Settle();
    QVERIFY(quiz.isNull());
    QCOMPARE(OpenWindow<frmMenu>()->pos(), QPoint(60, 45));

    quiz = run.StartDrill();
    Answer(quiz, AnswerOf(1));
    quiz->move(30, 15);
    quiz->close();
    run.Settle();
    QVERIFY(quiz.isNull());
    QCOMPARE(OpenWindow<frmMenu>()->pos(), QPoint(30, 15));
    QCOMPARE(int(run.pf.state.FormLeft), 450);
    QVERIFY(run.pf.ui.shown.empty());
  }

  // Both panes take the focus and scroll with the keys, and a long text
  // scrolls until its last line shows whole, wherever its lines fall.
  void thePanesScrollByKeyboardToTheirLastLine() {
    Run run;
    frmMondai* quiz = run.StartDrill();
    QVERIFY(Activate(quiz));
    // Paragraphs that wrap, as explanations do: the lines of one scroll
    // together, and the text's end falls anywhere in the pane.
    const QString paragraph = QStringLiteral(
        "選択肢%1：Dは上側頭回後部のWernicke野（感覚性言語中枢）で、損傷されると流暢だが理解の"
        "障害された感覚性失語を生じる。");
    for (const char* name : {"txtMondai", "txtKaito"}) {
      auto* pane = Child<QPlainTextEdit>(quiz, name);
      QString text;
      for (int i = 1; i <= 12; ++i) text += paragraph.arg(i) + QLatin1Char('\n');
      text += QStringLiteral("最後の行");
      pane->setPlainText(text);
      pane->setFocus(Qt::TabFocusReason);
      QCOMPARE(QApplication::focusWidget(), pane);
      QTextCursor end(pane->document());
      end.movePosition(QTextCursor::End);
      QVERIFY(!pane->viewport()->rect().contains(pane->cursorRect(end)));
      Key(Qt::Key_PageDown);
      QVERIFY(pane->verticalScrollBar()->value() > 0);
      for (int i = 0; i < 60; ++i) Key(Qt::Key_Down);
      QVERIFY2(pane->viewport()->rect().contains(pane->cursorRect(end)), name);
      QCOMPARE(pane->toPlainText(), text);  // still read-only
    }
  }

  // Enter, Space and Escape close the judgement message, as a click does.
  void theMessageClosesByKeyboard() {
    Run run;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
      bool closed = false;
      QTimer::singleShot(0, [&] {
        QWidget* message = QApplication::activeModalWidget();
        QVERIFY(message);
        QTest::keyClick(message, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        closed = !message->isVisible();
        if (!closed) message->close();
      });
      frmMessage::frmShow(run.pf.state, run.pf.services, 10);
      QVERIFY2(closed, qPrintable(QKeySequence(key).toString()));
    }
  }

  void messageWindowWithoutItsPictureIsWhite() {
    Run run;
    run.pf.state.JpgPath = run.pf.Path("nowhere/");
    bool checked = false;
    QTimer::singleShot(0, [&] {
      QWidget* message = QApplication::activeModalWidget();
      if (!message) return;
      checked = true;
      QVERIFY(Child<QLabel>(message, "imgMessage")->pixmap().isNull());
      QCOMPARE(Child(message, "imgMessage")->geometry(), QRect(0, 0, 610, 110));
      QCOMPARE(message->palette().color(QPalette::Window), QColor(Qt::white));
      QVERIFY(!(message->windowFlags() &
                (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
      message->close();  // the close box
    });
    frmMessage::frmShow(run.pf.state, run.pf.services, 10);
    QVERIFY(checked);
  }
};

}  // namespace zelq::test

QTEST_MAIN(zelq::test::frmMondaiTest)
#include "frmMondai_test.moc"

// The quiz screen and the judgement message window as windows: controls,
// a whole drill clicked through from the start screen, and the ways back.

#include "quiz/frmMondai.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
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
      QCOMPARE(text->focusPolicy(), Qt::ClickFocus);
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
    for (int i = 0; i < 18; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order,
             QStringList({"cmdSelect0", "cmdSelect1", "cmdSelect2", "cmdSelect3", "cmdSelect4",
                          "cmdHantei", "cmdHelp", "cmdResult0", "cmdResult1", "cmdResult2",
                          "cmdResult3", "cmdResult4", "cmdResult5", "cmdResult6", "cmdResult7",
                          "cmdResult8", "cmdResult9", "cmdStop"}));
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

// What the quiz windows give screen readers: the names and descriptions the
// widgets copy from the view, the announcer that speaks a judgement, and
// the judgement message's sentence; none of it changes what is drawn.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "QuizWindows.h"
#include "quiz/FigureSource.h"
#include "quiz/JudgementTexts.h"
#include "quiz/frmMessage.h"
#include "quiz/frmZuhan.h"
#include "widgets/Announcer.h"
#include "widgets/WindowKit.h"

namespace zelq::test {
namespace {

// The judgement sentences below are built from this value; cmdSelect0 picks answer 1 and matches
// it, while cmdSelect1 picks answer 2 and misses it.
constexpr int kAnswer = 1;  // every question's answer (Questions)

// The two helpers read what a screen reader is given for the named child: NameOf gives its
// accessible name and SaidBy its accessible description.
QString NameOf(QWidget* form, const QByteArray& name) {
  return Child(form, name)->accessibleName();
}
QString SaidBy(QWidget* form, const QByteArray& name) {
  return Child(form, name)->accessibleDescription();
}

}  // namespace

class frmSpokenTest : public QObject {
  Q_OBJECT

  struct Run : QuizRun {
    // Every slot starts from the same twelve-question set, so kAnswer holds for each of them.
    Run() : QuizRun(Questions(1, 12, "K1", "35")) {}
  };

 private slots:
  void initTestCase() { ApplyProgramFont(); }

  void theQuizScreenSaysWhatTheDrillShows() {
    Run run;
    frmMondai* quiz = run.StartDrill();
    QVERIFY(quiz);
    QWidget* announcer = Child(quiz, "spkHantei");
    QCOMPARE(NameOf(quiz, "imgHantei"), QStringLiteral("未判定"));
    QCOMPARE(NameOf(quiz, "cmdResult0"), QStringLiteral("未回答"));
    QCOMPARE(NameOf(quiz, "txtMondai"), QStringLiteral("問題文"));
    QCOMPARE(NameOf(quiz, "imgMondai"), QString());  // figures off: no thumbnail
    QVERIFY(announcer->isHidden());

    // Choosing answer 2 against kAnswer makes the judgement that follows wrong.
    Click(quiz, "cmdSelect1");
    QCOMPARE(NameOf(quiz, "cmdSelect1"), QStringLiteral("答え 2 選択中"));
    Click(quiz, "cmdHantei");
    // One sentence is expected in three places: the judgement picture's description, the judge
    // button's description and the announcer's name.
    const QString said = QStringLiteral("不正解。正答は %1").arg(kAnswer);
    QCOMPARE(NameOf(quiz, "imgHantei"), QStringLiteral("不正解"));
    QCOMPARE(SaidBy(quiz, "imgHantei"), said);
    QCOMPARE(NameOf(quiz, "cmdHantei"), kHanteiNext);
    QCOMPARE(SaidBy(quiz, "cmdHantei"), said);
    QCOMPARE(NameOf(quiz, "cmdResult0"), QStringLiteral("1問目: 不正解"));
    QVERIFY(!announcer->isHidden());
    QCOMPARE(announcer->accessibleName(), said);
    // The Notification role lets assistive tools speak the sentence when it changes, without the
    // announcer taking the focus.
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);

    // The announcer draws nothing: the screen looks the same without it.
    const QImage withWords = quiz->grab().toImage();
    Announce(announcer, QString());
    QCOMPARE(quiz->grab().toImage(), withWords);

    // Moving on hides the announcer and clears the judge button's description, so the last
    // judgement is not read out again on the new question.
    Click(quiz, "cmdHantei");  // the next question
    QVERIFY(announcer->isHidden());
    QCOMPARE(SaidBy(quiz, "cmdHantei"), QString());
    QCOMPARE(NameOf(quiz, "imgHantei"), QStringLiteral("未判定"));
    // Answer 1 equals kAnswer, so this judgement is right.
    Click(quiz, "cmdSelect0");
    Click(quiz, "cmdHantei");
    QCOMPARE(announcer->accessibleName(), QStringLiteral("正解。正答は %1").arg(kAnswer));
    QCOMPARE(NameOf(quiz, "cmdResult1"), QStringLiteral("2問目: 正解"));
  }

  void theEnlargedFigureIsNamed() {
    Run run;
    const QString file = run.pf.Path("fig.jpg");
    QImage figure(120, 80, QImage::Format_RGB32);
    figure.fill(Qt::gray);
    QVERIFY(figure.save(file, "JPG"));
    QWidget owner;
    // The enlarged figure opens as a child of a local owner, and findChild then finds it by its
    // object name.
    frmZuhan::frmShow(&owner, run.pf.ui, FigureSource(QString(), run.pf.Path("")), file, 0, 0);
    auto* zuhan = owner.findChild<QWidget*>(QStringLiteral("frmZuhan"));
    QVERIFY(zuhan && zuhan->isVisible());
    QCOMPARE(NameOf(zuhan, "imgZuhan"), kEnlargedFigureName);
    QCOMPARE(SaidBy(zuhan, "imgZuhan"), kEnlargedFigureHelp);
  }

  // A fresh generator draws variant 3; seven right answers are group 4.
  void theJudgementMessageSaysItsSentence() {
    Run run;
    QString picture, window;
    // The zero-delay timer fires once the message's modal loop is running; closing the message
    // lets frmShow return.
    QTimer::singleShot(0, [&] {
      QWidget* message = QApplication::activeModalWidget();
      if (!message) return;
      picture = NameOf(message, "imgMessage");
      window = message->accessibleDescription();
      message->close();
    });
    frmMessage::frmShow(run.pf.state, run.pf.services, 7);
    QCOMPARE(picture, JudgementSentence(4, 3));
    // The message window's description repeats its picture's name.
    QCOMPARE(window, picture);
  }
};

}  // namespace zelq::test

QTEST_MAIN(zelq::test::frmSpokenTest)
#include "frmSpoken_test.moc"

// The start-number dialog as a window, opened by the review chord on the
// start screen, and the sequential review it starts.

#include "quiz/frmShitei.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "QuizWindows.h"
#include "support/Screenshot.h"
#include "widgets/WindowKit.h"

namespace zelq::test {

namespace {

// Presses the review chord on the start button; `act` runs while the dialog
// is open. Returns the quiz screen opened afterwards.
frmMondai* ReviewChord(const std::function<void(frmShitei*)>& act) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<frmShitei*>(QApplication::activeModalWidget());
    if (!dialog) return;
    seen = true;
    act(dialog);
  });
  QTest::keyClick(Child(OpenWindow<frmMenu>(), "cmdMondai"), Qt::Key_R,
                  Qt::ControlModifier | Qt::ShiftModifier);
  if (!seen) qWarning("the start-number dialog did not open");
  return seen ? OpenWindow<frmMondai>() : nullptr;
}

QString Question(frmMondai* quiz) {
  return Child<QPlainTextEdit>(quiz, "txtMondai")->toPlainText();
}

}  // namespace

class frmShiteiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyProgramFont(); }

  void theDialogAsItOpens() {
    QuizRun run(Questions(1, 12, "K1", "35"));
    QString typed;
    frmMondai* quiz = ReviewChord([&](frmShitei* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("問題開始番号入力"));
      QCOMPARE(d->pos(), QPoint((1500 + 2700) / 15, (1200 + 2700) / 15));
      QCOMPARE(d->size(), QSize(292, 125));
      QCOMPARE(d->minimumSize(), d->maximumSize());
      QVERIFY(!(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
      QCOMPARE(d->palette().color(QPalette::Window), QColor(0, 128, 128));
      QCOMPARE(d->font().pointSizeF(), 11.25);
      const struct {
        const char* name;
        QPoint at;
        const char* text;
      } labels[] = {{"Label1", {48, 16}, "連続１０問の問題を出題します。"},
                    {"Label2", {56, 48}, "開始問題"},
                    {"lblSL", {168, 48}, "／"},
                    {"lblAll", {184, 48}, "2100"}};
      for (const auto& l : labels) {
        auto* label = Child<QLabel>(d, l.name);
        QCOMPARE(label->pos(), l.at);
        QCOMPARE(label->text(), QString::fromUtf8(l.text));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
      }
      auto* number = Child<QLineEdit>(d, "txtNumber");
      QCOMPARE(number->geometry(), QRect(120, 44, 41, 22));
      QCOMPARE(number->text(), QStringLiteral("1"));
      QCOMPARE(number->selectedText(), QStringLiteral("1"));
      QCOMPARE(d->focusWidget(), number);
      QCOMPARE(Child(d, "cmdOK")->geometry(), QRect(96, 76, 105, 29));
      QCOMPARE(Child<QPushButton>(d, "cmdOK")->text(), QStringLiteral("OK"));
      SaveScreenshot(d, "start-number");
      QTest::keyClicks(number, QStringLiteral("12345"));  // typing replaces the "1"
      typed = number->text();
      d->close();  // the close box: the review starts at the first question
    });
    QCOMPARE(typed, QStringLiteral("1234"));
    QVERIFY(quiz);
    QCOMPARE(Question(quiz), QStringLiteral("問題 1"));
    QuizRun::Settle();
    QVERIFY(!OpenWindow<frmMenu>());
    QVERIFY(run.pf.ui.shown.empty());
  }

  // What is typed, the first two questions presented and the messages.
  void theReviewStartsWhereTheNumberSays() {
    const struct {
      const char* typed;  // nullptr: closed by the close box; '|' separates tries
      const char* first;
      const char* second;
      int messages;
    } cases[] = {
        {"12", "問題 12", "問題 1", 0},  // from the last question round to the first
        {"5", "問題 5", "問題 6", 0},    {nullptr, "問題 1", "問題 2", 0},
        {"ab|3", "問題 3", "問題 4", 1}, {"1e5", "問題 1", "問題 2", 1},
    };
    for (const auto& c : cases) {
      QuizRun run(Questions(1, 12, "K1", "35"));
      frmMondai* quiz = ReviewChord([&](frmShitei* d) {
        if (!c.typed) {
          d->close();
          return;
        }
        auto* number = Child<QLineEdit>(d, "txtNumber");
        for (const QString& text : QString::fromUtf8(c.typed).split(QLatin1Char('|'))) {
          QVERIFY(d->isVisible());
          QCOMPARE(number->selectedText(), number->text());  // all selected: typing replaces it
          QTest::keyClicks(number, text);
          Click(d, "cmdOK");
        }
      });
      QVERIFY2(quiz, c.first);
      QCOMPARE(Question(quiz), QString::fromUtf8(c.first));
      Click(quiz, "cmdSelect0");
      Click(quiz, "cmdHantei");
      Click(quiz, "cmdHantei");
      QCOMPARE(Question(quiz), QString::fromUtf8(c.second));
      QCOMPARE(int(run.pf.ui.shown.size()), c.messages);
    }
  }

  // With the keyboard alone: the review chord on the focused start button, a
  // number, and Enter in the number or on the focused OK takes it, pressing
  // OK once.
  void enterTakesTheNumberInItsFieldAndOnTheFocusedButton() {
    const struct {
      int tabs;  // from the number
      Qt::Key key;
      Qt::KeyboardModifiers mods;
      const char* focus;
    } ways[] = {
        {0, Qt::Key_Return, Qt::NoModifier, "txtNumber"},
        {0, Qt::Key_Enter, Qt::KeypadModifier, "txtNumber"},
        {1, Qt::Key_Return, Qt::NoModifier, "cmdOK"},
        {1, Qt::Key_Enter, Qt::KeypadModifier, "cmdOK"},
    };
    for (const auto& w : ways) {
      QuizRun run(Questions(1, 12, "K1", "35"));
      frmMenu* menu = OpenWindow<frmMenu>();
      menu->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(menu));
      QCOMPARE(QApplication::focusWidget(), Child(menu, "cmdMondai"));
      bool seen = false;
      int presses = 0;
      QString focus;
      QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmShitei*>(QApplication::activeModalWidget());
        if (!dialog) return;
        seen = true;
        QObject::connect(Child<QPushButton>(dialog, "cmdOK"), &QPushButton::clicked,
                         [&presses] { ++presses; });
        // A dialog counts as active with its owner; the keys go where the
        // program's focus is once the dialog itself is the active window.
        dialog->activateWindow();
        if (QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
          QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
          for (int i = 0; i < w.tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          focus = QApplication::focusWidget()->objectName();
          QTest::keyClick(QApplication::focusWidget(), w.key, w.mods);
        }
        if (dialog->isVisible()) dialog->close();
      });
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_R,
                      Qt::ControlModifier | Qt::ShiftModifier);
      QVERIFY(seen);
      QCOMPARE(focus, QString::fromLatin1(w.focus));
      QCOMPARE(presses, 1);
      frmMondai* quiz = OpenWindow<frmMondai>();
      QVERIFY(quiz);
      QCOMPARE(Question(quiz), QStringLiteral("問題 5"));
      QVERIFY(run.pf.ui.shown.empty());
    }
  }
};

}  // namespace zelq::test

QTEST_MAIN(zelq::test::frmShiteiTest)
#include "frmShitei_test.moc"

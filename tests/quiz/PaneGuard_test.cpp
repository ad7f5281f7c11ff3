// The quiz screen's question and explanation panes keep their text: it can
// be selected, scrolled and read, but no selection gesture, key, drag or
// right click puts it on the clipboard or the X11 primary selection, and no
// menu opens. Run once offscreen and once on an X server (Xvfb), where the
// primary selection exists.

#include <QClipboard>
#include <QDrag>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

#include "QuizWindows.h"
#include "widgets/WindowKit.h"

namespace zelq::test {

namespace {

const QString kClipboardBefore = QStringLiteral("what the clipboard held");
const QString kSelectionBefore = QStringLiteral("what the primary selection held");
const char* const kPanes[] = {"txtMondai", "txtKaito"};

std::vector<QuestionRow> LongQuestions() {
  std::vector<QuestionRow> rows = Questions(1, 3, "K1", "35");
  for (QuestionRow& row : rows) {
    QStringList lines;
    for (int i = 1; i <= 60; ++i)
      lines << QStringLiteral("第%1行 上腕二頭筋は肘関節を屈曲させる。").arg(i);
    row.mondai = lines.join(QLatin1Char('\n'));
    row.kaisetsu = row.mondai;
  }
  return rows;
}

QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

void FillClipboards() {
  Clipboard()->setText(kClipboardBefore, QClipboard::Clipboard);
  if (Clipboard()->supportsSelection())
    Clipboard()->setText(kSelectionBefore, QClipboard::Selection);
}

bool ClipboardsUntouched() {
  return Clipboard()->text(QClipboard::Clipboard) == kClipboardBefore &&
         (!Clipboard()->supportsSelection() ||
          Clipboard()->text(QClipboard::Selection) == kSelectionBefore);
}

// A move with the left button held; a drag that starts from it is cut short
// and reported.
bool MoveStartsADrag(QWidget* viewport, QPoint to) {
  bool dragged = false;
  QTimer watchdog;  // runs only inside a drag's own event loop
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&dragged] {
    dragged = true;
    QDrag::cancel();
  });
  watchdog.start(500);
  QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  return dragged;
}

// Selects from `from` to `to` with the left button, as a hand does.
bool Sweep(QWidget* viewport, QPoint from, QPoint to) {
  QTest::mousePress(viewport, Qt::LeftButton, {}, from);
  const bool dragged = MoveStartsADrag(viewport, to);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
  return dragged;
}

QPoint InsideSelection(QPlainTextEdit* pane) {
  QTextCursor middle = pane->textCursor();
  middle.setPosition((middle.selectionStart() + middle.selectionEnd()) / 2);
  return pane->cursorRect(middle).center();
}

bool MenuOpen() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMenu*>(w) && w->isVisible()) return true;
  return QApplication::activePopupWidget() != nullptr;
}

}  // namespace

class PaneGuardTest : public QObject {
  Q_OBJECT

  // A quiz screen with a judged question, so that both panes hold text.
  static frmMondai* JudgedQuestion(QuizRun& run) {
    frmMondai* quiz = run.StartDrill();
    if (!quiz || !QTest::qWaitForWindowExposed(quiz)) qFatal("no quiz screen");
    Click(quiz, "cmdSelect0");
    Click(quiz, "cmdHantei");
    return quiz;
  }

  // Every way of selecting, and every clipboard key and gesture, in `pane`.
  static void NothingLeaves(QPlainTextEdit* pane) {
    QWidget* viewport = pane->viewport();
    const QString text = pane->toPlainText();
    FillClipboards();
    QVERIFY(!Sweep(viewport, {10, 10}, {200, 40}));
    QVERIFY(pane->textCursor().hasSelection());
    QVERIFY(ClipboardsUntouched());

    const QKeyCombination keys[] = {Qt::CTRL | Qt::Key_C,
                                    Qt::CTRL | Qt::Key_Insert,
                                    Qt::CTRL | Qt::Key_X,
                                    Qt::SHIFT | Qt::Key_Delete,
                                    Qt::CTRL | Qt::Key_V,
                                    Qt::SHIFT | Qt::Key_Insert,
                                    Qt::CTRL | Qt::SHIFT | Qt::Key_Insert};
    for (const QKeyCombination key : keys) {
      QTest::keyClick(pane, key.key(), key.keyboardModifiers());
      QVERIFY2(ClipboardsUntouched(), qPrintable(QKeySequence(key).toString()));
      QCOMPARE(pane->toPlainText(), text);
    }

    // Pulling at the selection starts a new selection, not a drag.
    const QPoint inside = InsideSelection(pane);
    QVERIFY(!Sweep(viewport, inside, inside + QPoint(0, 60)));
    QCOMPARE(pane->textCursor().anchor(), pane->cursorForPosition(inside).position());
    QVERIFY(ClipboardsUntouched());

    QTest::mouseDClick(viewport, Qt::LeftButton, {}, {40, 10});
    QVERIFY(pane->textCursor().hasSelection());
    QVERIFY(ClipboardsUntouched());
    QTest::keyClick(pane, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(pane->textCursor().selectedText().size(), text.size());
    QVERIFY(ClipboardsUntouched());

    QTest::mouseClick(viewport, Qt::RightButton, {}, {40, 10});
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, {40, 10},
                              pane->mapToGlobal(QPoint(40, 10)));
    QApplication::sendEvent(pane, &menuKey);
    QVERIFY(!MenuOpen());
    QCOMPARE(pane->textCursor().selectedText().size(), text.size());  // the right button left it
  }

 private slots:
  // Offscreen has no primary selection; the run on an X server must have one.
  void initTestCase() {
    ApplyProgramFont();
    if (qEnvironmentVariableIsSet("ZELQ_EXPECT_SELECTION"))
      QVERIFY2(Clipboard()->supportsSelection(), "no primary selection on this platform");
  }

  // Twice: every showing of the quiz screen has new panes under guard.
  void noTextLeavesThePanes() {
    QuizRun run(LongQuestions());
    for (int showing = 1; showing <= 2; ++showing) {
      QPointer<frmMondai> quiz = JudgedQuestion(run);
      for (const char* name : kPanes) {
        NothingLeaves(Child<QPlainTextEdit>(quiz, name));
        if (QTest::currentTestFailed()) return;
      }
      quiz->close();
      QuizRun::Settle();
      QVERIFY(quiz.isNull());
    }
  }

  void scrollingWorksAsBefore() {
    QuizRun run(LongQuestions());
    frmMondai* quiz = JudgedQuestion(run);
    for (const char* name : kPanes) {
      auto* pane = Child<QPlainTextEdit>(quiz, name);
      QScrollBar* bar = pane->verticalScrollBar();
      QVERIFY(bar->maximum() > 0);
      QWheelEvent wheel({40, 40}, pane->viewport()->mapToGlobal(QPoint(40, 40)), {}, {0, -120},
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(pane->viewport(), &wheel);
      const int afterWheel = bar->value();
      QVERIFY2(afterWheel > 0, name);
      QTest::keyClick(pane, Qt::Key_PageDown);
      const int afterKey = bar->value();
      QVERIFY2(afterKey > afterWheel, name);
      QTest::mouseClick(bar, Qt::LeftButton, {}, {bar->width() / 2, bar->height() - 20});
      QVERIFY2(bar->value() > afterKey, name);
    }
  }
};

}  // namespace zelq::test

QTEST_MAIN(zelq::test::PaneGuardTest)
#include "PaneGuard_test.moc"

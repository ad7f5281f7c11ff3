// The kit's push buttons: Enter presses the focused one as Space does, in a
// plain window and in a dialog with a default button, and the focused one
// is framed in black without changing its place or size.

#include "widgets/WindowKit.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace zelq::test {

namespace {

const QColor kGreen(128, 255, 128);

// Counts the clicks of a button.
struct Clicks {
  explicit Clicks(QPushButton* b) {
    QObject::connect(b, &QPushButton::clicked, b, [this] { ++count; });
  }
  int count = 0;
};

// A green window with two kit buttons, shown and active.
struct Window {
  Window() {
    w->resize(300, 200);
    SetBackground(w.get(), kGreen);
    one = AddButton(w.get(), "one", QStringLiteral("一"), {300, 300, 1500, 450});
    two = AddButton(w.get(), "two", QStringLiteral("二"), {300, 1200, 1500, 450});
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) qFatal("the window did not become active");
  }
  std::unique_ptr<QWidget> w = std::make_unique<QWidget>();
  QPushButton* one = nullptr;
  QPushButton* two = nullptr;
};

void Send(QWidget* to, QEvent::Type type, Qt::Key key, bool autoRepeat = false) {
  QKeyEvent event(type, key, Qt::NoModifier, QStringLiteral("\r"), autoRepeat);
  QApplication::sendEvent(to, &event);
}

}  // namespace

class WindowKitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyProgramFont(); }

  void enterAndKeypadEnterPressTheFocusedButton() {
    Window win;
    Clicks one(win.one), two(win.two);
    win.two->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(two.count, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(two.count, 2);
    QCOMPARE(one.count, 0);
    QCOMPARE(QApplication::focusWidget(), win.two);  // the focus stays where it was
    // Space, as before, presses it too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(two.count, 3);
  }

  void enterWithAModifierPressesNothing() {
    Window win;
    Clicks two(win.two);
    win.two->setFocus();
    for (const Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
          Qt::KeyboardModifiers(Qt::AltModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}) {
      QTest::keyClick(win.two, Qt::Key_Return, mods);
      QTest::keyClick(win.two, Qt::Key_Enter, mods | Qt::KeypadModifier);
    }
    QCOMPARE(two.count, 0);
  }

  // As with Space: down on the press, clicked on the release, once however
  // long the key is held.
  void enterHeldDownPressesOnceOnTheRelease() {
    Window win;
    Clicks two(win.two);
    win.two->setFocus();
    Send(win.two, QEvent::KeyPress, Qt::Key_Return);
    QVERIFY(win.two->isDown());
    QCOMPARE(two.count, 0);
    for (int i = 0; i < 3; ++i) {
      Send(win.two, QEvent::KeyRelease, Qt::Key_Return, true);
      Send(win.two, QEvent::KeyPress, Qt::Key_Return, true);
    }
    QCOMPARE(two.count, 0);
    Send(win.two, QEvent::KeyRelease, Qt::Key_Return);
    QVERIFY(!win.two->isDown());
    QCOMPARE(two.count, 1);
  }

  // The focus leaving between press and release lets the button up unpressed,
  // and a release without its press presses nothing.
  void enterPressesNothingWhenTheFocusMovesInBetween() {
    Window win;
    Clicks one(win.one), two(win.two);
    win.two->setFocus();
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
    win.one->setFocus();
    QVERIFY(!win.two->isDown());
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(one.count, 0);
    QCOMPARE(two.count, 0);
  }

  // In a dialog Enter presses the focused button, never its default button as
  // well; in a text field it still presses the default one, once.
  void inADialogEnterPressesTheFocusedButtonOnly() {
    QDialog dialog;
    dialog.resize(300, 200);
    auto* field = new QLineEdit(&dialog);
    field->setGeometry(10, 10, 100, 22);
    QPushButton* ok = AddButton(&dialog, "ok", QStringLiteral("OK"), {300, 900, 1500, 450});
    QPushButton* other = AddButton(&dialog, "other", QStringLiteral("他"), {300, 1800, 1500, 450});
    ok->setDefault(true);
    Clicks oks(ok), others(other);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    other->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(others.count, 2);
    QCOMPARE(oks.count, 0);
    QVERIFY(dialog.isVisible());

    field->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(oks.count, 1);
    QCOMPARE(others.count, 2);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    ok->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(oks.count, 2);
    QCOMPARE(others.count, 2);
    QVERIFY(!dialog.isVisible());
  }

  // A black frame two pixels wide, two pixels inside the edge, on the focused
  // button only; the buttons stay where the kit put them.
  void theFocusedButtonIsFramedInBlack() {
    Window win;
    win.two->setFocus();
    QCOMPARE(win.one->geometry(), QRect(20, 20, 100, 30));
    QCOMPARE(win.two->geometry(), QRect(20, 80, 100, 30));
    const QImage shown = win.w->grab().toImage();
    const auto frame = [&shown](QPushButton* b) {
      const QRect r = b->geometry();
      QList<QColor> colours;
      for (int d = 0; d < kFocusWidth; ++d) {
        const int in = kFocusInset + d;
        colours << shown.pixelColor(r.left() + in, r.center().y())
                << shown.pixelColor(r.right() - in, r.center().y())
                << shown.pixelColor(r.center().x(), r.top() + in)
                << shown.pixelColor(r.center().x(), r.bottom() - in)
                << shown.pixelColor(r.left() + 10, r.top() + in)
                << shown.pixelColor(r.right() - 10, r.bottom() - in);
      }
      return colours;
    };
    for (const QColor& c : frame(win.two)) QCOMPARE(c, QColor(Qt::black));
    for (const QColor& c : frame(win.one)) QVERIFY(c.lightness() > 128);
    // Inside the frame and outside the button nothing is dark.
    const QRect two = win.two->geometry();
    const int inside = kFocusInset + kFocusWidth;
    QVERIFY(shown.pixelColor(two.left() + inside, two.top() + inside + 1).lightness() > 128);
    QCOMPARE(shown.pixelColor(two.left() - 1, two.center().y()), kGreen);

    win.one->setFocus();
    const QImage after = win.w->grab().toImage();
    QCOMPARE(after.pixelColor(win.one->geometry().left() + kFocusInset,
                              win.one->geometry().center().y()),
             QColor(Qt::black));
    QVERIFY(after.pixelColor(two.left() + kFocusInset, two.center().y()).lightness() > 128);
  }
};

}  // namespace zelq::test

QTEST_MAIN(zelq::test::WindowKitTest)
#include "WindowKit_test.moc"

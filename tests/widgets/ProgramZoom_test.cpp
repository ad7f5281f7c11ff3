// The program's zoom on a screen of 2560 x 1600 pixels (this test's platform
// is configured so): windows already shown are drawn anew at the new scale,
// with their pictures, their focus and their place; the zoom keys reach it
// from any control, and the zoom is kept in its own file.

#include "widgets/ProgramZoom.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "core/AppState.h"
#include "core/Zoom.h"
#include "support/PictureFolder.h"
#include "widgets/QtUi.h"
#include "widgets/ScreenPicture.h"

namespace zelq::test {

class ProgramZoomTest : public QObject {
  Q_OBJECT

  PictureFolder pictures;
  QString Path(const char* name) const { return pictures.Path(name); }
  void Draw(const char* name, QSize size, const QColor& colour) const {
    pictures.Draw(name, size, colour);
  }

 private slots:
  void initTestCase() {
    Draw("mark.png", {10, 8}, Qt::red);
    Draw("mark@2x.png", {20, 16}, Qt::blue);
  }

  void keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("step");  // 9: not a zoom key
    const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, pad = Qt::KeypadModifier;
    QTest::newRow("Ctrl+Shift+plus") << int(Qt::Key_Plus) << (ctrl | shift) << 1;
    QTest::newRow("Ctrl+keypad plus") << int(Qt::Key_Plus) << (ctrl | pad) << 1;
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << 1;
    QTest::newRow("Ctrl+; (Japanese)") << int(Qt::Key_Semicolon) << ctrl << 1;
    QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << ctrl << -1;
    QTest::newRow("Ctrl+keypad minus") << int(Qt::Key_Minus) << (ctrl | pad) << -1;
    QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << 0;
    QTest::newRow("plus alone") << int(Qt::Key_Plus) << 0 << 9;
    QTest::newRow("Ctrl+Alt+0") << int(Qt::Key_0) << (ctrl | int(Qt::AltModifier)) << 9;
    QTest::newRow("Ctrl+Shift+minus") << int(Qt::Key_Minus) << (ctrl | shift) << 9;
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << 9;
  }
  void keys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, step);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(ZoomKeyStep(&event).value_or(9), step);
  }

  // A window on the screen is drawn anew at twice the scale: the same size
  // in its own pixels, the double picture, the focus where it was.
  void shownWindowsAreDrawnAnew() {
    QWidget window;
    window.setFixedSize(300, 200);
    auto* picture = new QLabel(&window);
    picture->setGeometry(10, 10, 10, 8);
    SetPicture(picture, Path("mark.png"));
    auto* field = new QLineEdit(&window);
    field->setGeometry(10, 40, 200, 24);
    window.move(100, 100);
    window.show();
    window.activateWindow();
    field->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(picture->pixmap().devicePixelRatio(), 1.0);

    QCOMPARE(ZoomThatFits(200), 200);
    SetProgramZoom(200);
    QVERIFY(window.isVisible());
    QCOMPARE(window.devicePixelRatioF(), 2.0);
    QCOMPARE(window.size(), QSize(300, 200));
    QCOMPARE(window.pos(), QPoint(100, 100));
    // Pixels enough for the whole window, not only for what it was before:
    // the far corner is drawn too (on an X server, where the screen can be read).
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
      window.repaint();
      QTest::qWait(200);
      const QImage shown = window.screen()->grabWindow(0, 100, 100, 300, 200).toImage();
      QCOMPARE(shown.size(), QSize(600, 400));
      QCOMPARE(shown.pixelColor(590, 390), window.palette().color(QPalette::Window));
    }
    QCOMPARE(picture->pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(picture->pixmap().toImage().pixelColor(0, 0), QColor(Qt::blue));
    QTRY_COMPARE(QApplication::focusWidget(), field);

    SetProgramZoom(100);
    QCOMPARE(window.devicePixelRatioF(), 1.0);
    QCOMPARE(picture->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
  }

  // Ctrl+plus in any control steps the zoom up and keeps it; Ctrl+0 goes
  // back to 100 %.
  void zoomKeysChangeAndKeepTheZoom() {
    AppState s;
    s.ZoomFile = Path("zelq-zoom.txt");
    QtUi ui;
    ZoomKeys keys(s, ui);
    qApp->installEventFilter(&keys);
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    window.show();
    button->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::keyClick(button, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(button, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(s.ZoomShown, 150);
    QCOMPARE(window.devicePixelRatioF(), 1.5);
    QCOMPARE(ReadZoomFile(s.ZoomFile), 150);
    QTest::keyClick(button, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(ReadZoomFile(s.ZoomFile), 125);
    QTest::keyClick(button, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(s.ZoomShown, 100);
    QCOMPARE(window.devicePixelRatioF(), 1.0);
    QCOMPARE(ReadZoomFile(s.ZoomFile), 100);
    qApp->removeEventFilter(&keys);
  }
};

}  // namespace zelq::test

QTEST_MAIN(zelq::test::ProgramZoomTest)
#include "ProgramZoom_test.moc"

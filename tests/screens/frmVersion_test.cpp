// The version dialog: opened from the start screen at its offset from the
// shared place, its texts, and the start screen left as it was.

#include "screens/frmVersion.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "app/MainMod.h"
#include "app/ProgramIcon.h"
#include "app/WindowNavigator.h"
#include "screens/frmMenu.h"
#include "store/Database.h"
#include "store/dbMod.h"
#include "support/ProgramFolder.h"
#include "support/Screenshot.h"
#include "support/Windows.h"
#include "widgets/WindowKit.h"

namespace zelq::test {

namespace {

// What the dialog showed while it was open.
struct Seen {
  // Set only by the inspecting lambda, so it stays false when no modal dialog was found; the tests
  // check it before anything else.
  bool open = false;
  QPoint at;
  QString title;
  QStringList texts;  // Label1, Label2, Label3, cmdOK
};

// Inspects the dialog once it is open, then closes it by its button or its
// close box; `more` runs on it first.
void InspectWhenOpen(Seen& seen, bool byButton, const std::function<void(QWidget*)>& more = {}) {
  // The zero-delay timer fires only once an event loop runs, which here is inside the modal dialog
  // the caller opens next; capturing `seen` by reference relies on the caller's frame staying
  // alive until then.
  QTimer::singleShot(0, [&seen, byButton, more] {
    // If no modal widget is active when the timer fires, `seen` is left untouched and its open
    // flag stays false.
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    // Every field is reset, so texts from an earlier inspection never carry over.
    seen = {true, dialog->pos(), dialog->windowTitle(), {}};
    for (const char* name : {"Label1", "Label2", "Label3"})
      seen.texts << Child<QLabel>(dialog, name)->text();
    seen.texts << Child<QPushButton>(dialog, "cmdOK")->text();
    // Runs before the close, while the dialog and its children still exist.
    if (more) more(dialog);
    // The two ways of closing let the cases cover both the OK button and the window's close box.
    if (byButton)
      QTest::mouseClick(Child(dialog, "cmdOK"), Qt::LeftButton);
    else
      dialog->close();
  });
}

}  // namespace

class frmVersionTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before every slot, so each dialog below is laid out with the program font.
  void initTestCase() { ApplyProgramFont(); }

  void opensFromTheStartScreenAtItsOffsetAndLeavesTheScreenAsItWas() {
    const struct {
      QPoint menuAt;
      QPoint dialogAt;
      bool byButton;
    } cases[] = {
        {{0, 0}, {180, 180}, true},     // as at start-up: (2700, 2700) twips
        {{80, 60}, {260, 240}, false},  // dragged to (1200, 900): (3900, 3600)
    };
    for (const auto& c : cases) {
      // A fresh folder for each case keeps one case's state and disk changes out of the next.
      ProgramFolder pf;
      QVERIFY(pf.Start() == StartResult::ShowMenu);
      WindowNavigator nav(pf.state, pf.services);
      QPointer<frmMenu> menu = frmMenu::frmShow(pf.state, pf.services, nav);
      menu->move(c.menuAt);
      // A question answered behind the screen's back: a rebuilt set would count it.
      {
        // The inner scope closes this connection before the dialog opens.
        auto db = Database::Open(pf.Path("S3_ZELQ.mdb"), DatabasePassword());
        db->Execute(QStringLiteral("UPDATE tblMain SET [正解] = 'ON' WHERE [NO] = 1"));
      }

      Seen seen;
      InspectWhenOpen(seen, c.byButton, [&](QWidget* dialog) {
        // Only the button case saves a screenshot, so each run makes one image.
        if (c.byButton) SaveScreenshot(dialog, "version");
      });
      QTest::mouseClick(Child(menu, "cmdVersion"), Qt::LeftButton);
      QVERIFY(seen.open);
      // The dialog sits 180 pixels right of and below the menu: a menu at (80, 60) gives a dialog
      // at (260, 240).
      QCOMPARE(seen.at, c.dialogAt);
      QCOMPARE(seen.title, QStringLiteral("Version"));
      QCOMPARE(seen.texts,
               QStringList({AppTitle, "Version 1.00", "Copyright (C) zelq 開発者一同", "ＯＫ"}));
      // The shared place holds the menu's pixel position times 15, so (80, 60) gives (1200, 900),
      // and the dialog must not have changed it.
      QCOMPARE(QPoint(pf.state.FormLeft, pf.state.FormTop), c.menuAt * 15);

      // Deletes any widget queued for deletion, so a closed dialog cannot still count as the
      // active modal widget.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(!QApplication::activeModalWidget());
      QVERIFY(menu && menu->isVisible());
      // Still 30: closing the dialog kept the set the menu already had, instead of rebuilding it
      // with question 1 now answered.
      QCOMPARE(Child<QLabel>(menu, "lblRstcnt")->text(), QStringLiteral("30問"));
      QCOMPARE(int(pf.state.RstCount), 30);
      // No error box was shown along the way.
      QVERIFY(pf.ui.shown.empty());
      delete menu;
    }
  }

  void controlsSitAtTheirPlaces() {
    ProgramFolder pf;
    QVERIFY(pf.Start() == StartResult::ShowMenu);
    Seen seen;
    QSize size;
    std::vector<QRect> places;
    QColor background;
    Qt::WindowFlags flags;
    QWidget* focus = nullptr;
    // Size, placements, colour, flags and focus are captured while the dialog is open, because it
    // is gone once frmShow returns.
    InspectWhenOpen(seen, true, [&](QWidget* dialog) {
      size = dialog->size();
      for (const char* name : {"Label1", "Label2", "Label3", "cmdOK"})
        places.push_back(Child(dialog, name)->geometry());
      background = dialog->palette().color(QPalette::Window);
      flags = dialog->windowFlags();
      // Focus is recorded only after the window is active, so a dialog that never gets activated
      // leaves it null and fails the check below.
      if (QTest::qWaitForWindowActive(dialog) &&
          QApplication::focusWidget() == Child(dialog, "cmdOK"))
        focus = Child(dialog, "cmdOK");
    });
    // Opened straight from the shared state, without the start screen.
    frmVersion::frmShow(pf.state, pf.services);
    QVERIFY(seen.open);
    QCOMPARE(size, QSize(313, 207));
    // These are in the order read above: the three labels across the full 313-pixel width, then
    // the button.
    QCOMPARE(places,
             (std::vector<QRect>{
                 {0, 24, 313, 13}, {0, 48, 313, 13}, {0, 72, 313, 17}, {112, 152, 97, 25}}));
    QCOMPARE(background, QColor(Qt::white));
    // Neither a minimize nor a maximize button is asked for.
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY2(focus, "cmdOK has the focus when the dialog opens");
  }

  // The icon main() gives the program, at each size compiled in and
  // transparent around its square, on the start screen's window and on the
  // dialog the start screen opens.
  void theStartScreenAndTheDialogShowTheProgramIcon() {
    // Set before the menu is made, as main() does, so windows made later carry the icon.
    ApplyProgramIcon();
    ProgramFolder pf;
    QVERIFY(pf.Start() == StartResult::ShowMenu);
    WindowNavigator nav(pf.state, pf.services);
    QPointer<frmMenu> menu = frmMenu::frmShow(pf.state, pf.services, nav);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QIcon icon = menu->windowHandle()->icon();
    QVERIFY(!icon.isNull());
    QList<int> sides;
    for (const QSize& size : icon.availableSizes()) sides << size.width();
    // Sorted because the order of availableSizes is not fixed.
    std::sort(sides.begin(), sides.end());
    QCOMPARE(sides, (QList<int>{16, 22, 24, 32, 48, 64, 128}));
    const QImage small = icon.pixmap(16).toImage();
    // At 16 pixels the corner is fully transparent and the centre fully opaque.
    QCOMPARE(small.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(small.pixelColor(8, 8).alpha(), 255);

    Seen seen;
    QIcon dialogIcon;
    InspectWhenOpen(seen, true, [&](QWidget* dialog) { dialogIcon = dialog->windowIcon(); });
    QTest::mouseClick(Child(menu, "cmdVersion"), Qt::LeftButton);
    QVERIFY(seen.open);
    // The dialog carries the same set of sizes as the menu's window.
    QCOMPARE(dialogIcon.availableSizes(), icon.availableSizes());
    delete menu;
  }

  void aPlaceBeyondSixteenBitsIsReportedAndTheDialogStillOpens() {
    ProgramFolder pf;
    QVERIFY(pf.Start() == StartResult::ShowMenu);
    // 30100 plus the dialog's offset of 2700 gives 32800, which is past the 16-bit limit of 32767.
    pf.state.FormLeft = 30100;
    Seen seen;
    InspectWhenOpen(seen, false);
    frmVersion::frmShow(pf.state, pf.services);
    QVERIFY(seen.open);
    // The labels are still filled although the position failed.
    QCOMPARE(seen.texts.front(), AppTitle);
    // The failure reaches the UI as a single report line naming frmVersion.frmShow and the
    // overflow.
    QCOMPARE(pf.ui.Lines(), QStringList{"国家試験問題 Error - frmVersion.frmShow|6 : Overflow"});
  }
};

}  // namespace zelq::test

QTEST_MAIN(zelq::test::frmVersionTest)
#include "frmVersion_test.moc"

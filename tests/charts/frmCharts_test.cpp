// The two result charts as windows: controls at their places over the
// background, help, closing, and the start screen's buttons that open them.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "app/WindowNavigator.h"
#include "charts/ChartWindows.h"
#include "charts/frmJanruCH.h"
#include "charts/frmJikeiCH.h"
#include "pictures/ChartPictures.h"
#include "screens/frmMenu.h"
#include "support/ProgramFolder.h"
#include "support/Screenshot.h"
#include "widgets/WindowKit.h"

namespace zelq::test {

namespace {

// One of the two chart windows: its object name, how to open it on a bench, and the help page its
// help button must request.
struct Chart {
  const char* name;
  std::function<QWidget*(Bench&)> open;
  const char* helpPage;
};

// Each loop over kCharts below runs both windows through the same checks.
const Chart kCharts[] = {
    {"frmJanruCH", [](Bench& b) -> QWidget* { return b.Open<frmJanruCH>(); }, "menu32.htm"},
    {"frmJikeiCH", [](Bench& b) -> QWidget* { return b.Open<frmJikeiCH>(); }, "menu31.htm"},
};

// One expected child: its geometry in pixels, in its parent's coordinates, and the text its text
// property must hold.
struct Control {
  const char* name;
  QRect px;
  const char* caption;  // nullptr: not checked
};

}  // namespace

class frmChartsTest : public QObject {
  Q_OBJECT

  static void CheckControls(QWidget* form, const std::vector<Control>& controls) {
    // Every chart window is a fixed 767 x 548 pixels and carries the program's title. It has a
    // close box and no minimise or maximise box.
    QCOMPARE(form->size(), QSize(767, 548));
    QCOMPARE(form->windowTitle(), AppTitle);
    QVERIFY(!(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
    for (const Control& c : controls) {
      QWidget* w = Child(form, c.name);
      QCOMPARE(w->geometry(), c.px);
      if (!c.caption) continue;
      const QString text = w->property("text").toString();
      QCOMPARE(text, QString::fromUtf8(c.caption));
      // The caption's pixel width in the control's own font must fit inside the control's width,
      // and the control name becomes the failure message.
      QVERIFY2(w->fontMetrics().horizontalAdvance(text) <= w->width(), c.name);  // nothing cut off
    }
  }

  // The picture lies under everything, and its room for the plot box is
  // exactly where the window puts picCH.
  static void CheckBackground(QWidget* form, const QRect& room) {
    QLabel* image = Child<QLabel>(form, "Image1");
    // The first direct child is the one created first, and Qt stacks it below its later siblings.
    QCOMPARE(form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).first(), image);
    QCOMPARE(image->geometry(), QRect(19, 0, 730, 500));
    QCOMPARE(image->pixmap().size(), pictures::kChartPictureSize);
    // picCH sits in window coordinates while the room is measured in the picture, so the picture's
    // offset is added. The genre chart's picCH is at (232, 152) and Image1 at (19, 0), so the room
    // must be (213, 152, 470, 333).
    QCOMPARE(Child(form, "picCH")->geometry(), room.translated(image->pos()));
    QCOMPARE(Child(form, "picCH")->palette().color(QPalette::Window), QColor(Qt::white));
    // Shape1 frames the plot one pixel outside it.
    const QImage shown = form->grab().toImage();
    // Shape1 is placed inside picCH, so the two offsets add up to window coordinates. For the
    // genre chart, 232 + 39 and 152 + 10 give (271, 162). Points 100 pixels along its top edge and
    // down its left edge must be black.
    const QPoint shape = Child(form, "picCH")->pos() + Child(form, "Shape1")->pos();
    QCOMPARE(shown.pixelColor(shape + QPoint(100, 0)), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(shape + QPoint(0, 100)), QColor(Qt::black));
  }

 private slots:
  // The program's font is set before any window opens, so the caption widths measured in
  // CheckControls are the ones the program shows.
  void initTestCase() { ApplyProgramFont(); }

  void genreChartControlsSitAtTheirPlaces() {
    Bench b;
    frmJanruCH* form = b.Open<frmJanruCH>();
    CheckControls(form, {{"picCH", {232, 152, 470, 333}, nullptr},
                         {"Shape1", {39, 10, 404, 304}, nullptr},
                         {"picJanruCH", {40, 11, 402, 302}, nullptr},
                         {"lblX0", {53, 317, 17, 11}, "P1"},
                         {"lblX3", {143, 317, 17, 11}, "O1"},
                         {"lblX12", {413, 317, 17, 11}, "K5"},
                         {"lblY0", {8, 306, 25, 11}, "0%"},
                         {"lblY5", {8, 156, 25, 11}, "50%"},
                         {"lblY9", {8, 36, 25, 11}, "90%"},
                         {"lblY10", {8, 8, 25, 11}, "100%"},
                         {"cmdOK", {648, 504, 105, 33}, "閉じる"},
                         {"cmdHelp", {528, 504, 105, 33}, "ヘルプ"}});
    CheckBackground(form, pictures::kJanruPlotRoom);
    // lblY3 is not in the table above, so only its right alignment is checked.
    QCOMPARE(Child<QLabel>(form, "lblY3")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  }

  void timeSeriesChartControlsSitAtTheirPlaces() {
    Bench b;
    frmJikeiCH* form = b.Open<frmJikeiCH>();
    CheckControls(form, {{"picCH", {224, 136, 482, 358}, nullptr},
                         {"Shape1", {41, 8, 404, 304}, nullptr},
                         {"picJikeich", {42, 9, 402, 302}, nullptr},
                         {"lblY0", {12, 306, 25, 11}, "0%"},
                         {"lblY9", {12, 36, 25, 11}, "90%"},
                         {"lblY10", {12, 6, 25, 11}, "100%"},
                         {"lblJjanru", {0, 323, 482, 35}, ""},
                         {"lblJanru", {4, 332, 35, 17}, "ｼﾞｬﾝﾙ"},
                         {"picJanru", {43, 329, 400, 24}, nullptr},
                         {"cmdOK", {648, 504, 105, 33}, "閉じる"},
                         {"cmdHelp", {528, 504, 105, 33}, "ヘルプ"}});
    CheckBackground(form, pictures::kJikeiPlotRoom);
    // The genre strip at the foot of the time-series chart shares a single grey background.
    for (const char* grey : {"lblJjanru", "lblJanru", "picJanru"})
      QCOMPARE(Child(form, grey)->palette().color(QPalette::Window), kGrey);
    QCOMPARE(Child(form, "lblJanru")->font().family(), QStringLiteral("IPAGothic"));
    // The strip is painted over lblJjanru, not under it.
    QCOMPARE(form->grab().toImage().pixelColor(Child(form, "picCH")->pos() + QPoint(200, 340)),
             kGrey);
  }

  void closeButtonComesFirst() {
    for (const Chart& chart : kCharts) {
      Bench b;
      QWidget* form = chart.open(b);
      form->activateWindow();
      // Focus is only given out once the window is active, so this waits for activation before
      // reading the focus widget.
      QVERIFY(QTest::qWaitForWindowActive(form));
      QCOMPARE(QApplication::focusWidget(), Child(form, "cmdOK"));
      // A Tab from the close button must reach help next.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), Child(form, "cmdHelp"));
    }
  }

  void helpOpensTheChartsPageAndTheChartStays() {
    for (const Chart& chart : kCharts) {
      Bench b;
      QWidget* form = chart.open(b);
      // A help click must record exactly one path, the program's Html folder joined with this
      // chart's page. It must neither hide the chart nor switch screens.
      QTest::mouseClick(Child(form, "cmdHelp"), Qt::LeftButton);
      QCOMPARE(b.api.helpPages,
               QStringList{"/opt/zelq/Html/" + QString::fromLatin1(chart.helpPage)});
      QVERIFY(form->isVisible());
      QVERIFY(b.nav.screens.empty());
    }
  }

  // Enter presses the focused button: help, and "閉じる" closes the chart.
  void enterPressesTheFocusedButton() {
    for (const Chart& chart : kCharts) {
      Bench b;
      QWidget* form = chart.open(b);
      form->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(form));
      // This Tab relies on cmdOK having first focus, as closeButtonComesFirst checks, so Return
      // lands on help.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QCOMPARE(b.api.helpPages,
               QStringList{"/opt/zelq/Html/" + QString::fromLatin1(chart.helpPage)});
      QVERIFY(form->isVisible());
      Child(form, "cmdOK")->setFocus();
      // Keypad Enter must act like Return. Settle then lets the close finish, so the bench's form
      // pointer becomes null.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
      Bench::Settle();
      QVERIFY2(b.form.isNull(), chart.name);
      QCOMPARE(b.nav.screens, std::vector<Screen>{Screen::Menu});
      // There is still one help page, so the Enter on cmdOK closed the chart without asking for
      // help again.
      QCOMPARE(b.api.helpPages.size(), qsizetype(1));
    }
  }

  void everyCloseStoresThePlaceAndShowsTheStartScreen() {
    // The close button and the window's close box must take the same path.
    const std::function<void(QWidget*)> ways[] = {
        [](QWidget* form) { QTest::mouseClick(Child(form, "cmdOK"), Qt::LeftButton); },
        [](QWidget* form) { form->close(); },  // the close box
    };
    for (const Chart& chart : kCharts) {
      for (const auto& close : ways) {
        Bench b;
        // Stored positions are fifteen times the pixel values. 1200 and 900 place the window at
        // (80, 60), and moving it to (100, 70) must store 1500 and 1050.
        b.s.FormLeft = 1200;
        b.s.FormTop = 900;
        QWidget* form = chart.open(b);
        QCOMPARE(form->pos(), QPoint(80, 60));
        form->move(100, 70);
        close(form);
        Bench::Settle();
        QVERIFY2(b.form.isNull(), chart.name);
        QCOMPARE(b.s.FormLeft, int16_t(1500));
        QCOMPARE(b.s.FormTop, int16_t(1050));
        QCOMPARE(b.nav.screens, std::vector<Screen>{Screen::Menu});
        // Closing by either way adds nothing to b.ui.shown.
        QVERIFY(b.ui.shown.empty());
      }
    }
  }

  void theStartScreensButtonsOpenTheChartsAndClosingReturns() {
    const struct {
      const char* button;
      const char* chart;
    } cases[] = {{"cmdJanruCH", "frmJanruCH"}, {"cmdJikeiCH", "frmJikeiCH"}};
    for (const auto& c : cases) {
      ProgramFolder pf;
      // A real program folder, started up to the point where it would show the start screen.
      QVERIFY(pf.Start() == StartResult::ShowMenu);
      WindowNavigator nav(pf.state, pf.services);
      QPointer<frmMenu> menu = frmMenu::frmShow(pf.state, pf.services, nav);
      // This position must carry over to the chart and then back to the new start screen.
      menu->move(90, 45);
      QTest::mouseClick(Child(menu, c.button), Qt::LeftButton);
      Bench::Settle();
      // Clicking a chart button closes the start screen. The chart is then looked up by object
      // name among the visible top-level windows.
      QVERIFY(menu.isNull());
      QPointer<QWidget> chart = OpenWindow(c.chart);
      QVERIFY2(chart, c.chart);
      QCOMPARE(chart->pos(), QPoint(90, 45));
      chart->close();
      Bench::Settle();
      QVERIFY(chart.isNull());
      QPointer<QWidget> back = OpenWindow("frmMenu");
      QVERIFY(back);
      QCOMPARE(back->pos(), QPoint(90, 45));
      delete back;  // without closing: closing would shut the program down
      QVERIFY(pf.ui.shown.empty());
    }
  }

  // A few drills' worth of history, for people to look at.
  void chartsAfterAFewDrills() {
    Bench b;
    // One pair per genre, 13 rows in genre order. Genre 0's pair, 17 and 3, makes 17 of 20: the 85
    // that the check below reads for P1.
    const int answers[kGenreCount][2] = {{17, 3}, {5, 3},  {9, 11}, {0, 0}, {12, 8}, {3, 1}, {0, 0},
                                         {6, 6},  {14, 6}, {15, 5}, {7, 3}, {2, 8},  {16, 2}};
    for (int g = 0; g < kGenreCount; ++g) b.Genre(g, answers[g][0], answers[g][1]);
    const struct {
      int16_t score;
      const char* label;
    } blocks[] = {{50, "K 1"}, {60, "K 1"}, {70, "K 2"},  {60, "P  "}, {80, "*  "},
                  {90, "9 P"}, {70, "0 O"}, {100, "P K"}, {80, "+  "}, {90, "K 1"}};
    // Ten blocks numbered 10 to 19. Their scores add up to 750, against 1000 for ten blocks at
    // 100, which is what the time-series check expects.
    for (int i = 0; i < 10; ++i) b.Block(10 + i, blocks[i].score, blocks[i].label);
    SaveScreenshot(b.Open<frmJanruCH>(), "janru-chart");
    QCOMPARE(PlotColour(PictureOf(b.form, "picJanruCH"), 1, 40), kCyan);  // P1 at 85
    // The genre chart is deleted directly, so only the time-series window is open for its
    // screenshot.
    delete b.form;
    frmJikeiCH* jikei = b.Open<frmJikeiCH>();
    SaveScreenshot(jikei, "jikei-chart");
    QCOMPARE(PlotColour(PictureOf(jikei, "picJikeich"), 10, 75), kBlue);  // 750 of 1000
  }

 private:
  // Returns the first visible top-level window with the given object name, or null if there is
  // none. Hidden windows with that name are skipped.
  static QWidget* OpenWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
    return nullptr;
  }
};

}  // namespace zelq::test

QTEST_MAIN(zelq::test::frmChartsTest)
#include "frmCharts_test.moc"

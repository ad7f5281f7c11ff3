// The charts' plots as painted: bars and bands in their colours, the grid,
// the lines where the computations put them, and the label strip.

#include <QtTest>

#include "charts/ChartWindows.h"
#include "charts/JikeiCHLogic.h"
#include "charts/frmJanruCH.h"
#include "charts/frmJikeiCH.h"
#include "widgets/WindowKit.h"

namespace zelq::test {

class ChartPlotsTest : public QObject {
  Q_OBJECT

 private slots:
  // Uses the program's font before any window opens.
  void initTestCase() { ApplyProgramFont(); }

  void aFirstRunShowsThirteenZeroHeightBarsOverTheGrid() {
    Bench b;
    const QImage plot = PictureOf(b.Open<frmJanruCH>(), "picJanruCH");
    // The plot picture is 402 by 302 pixels.
    QCOMPARE(plot.size(), QSize(402, 302));
    QList<int> gridRows;
    // Every row must be one colour across: white where no grid runs, black on a grid row;
    // zero-height bars add no pixels.
    for (int y = 0; y < plot.height(); ++y) {
      const QColor first = plot.pixelColor(0, y);
      QVERIFY2(first == Qt::white || first == Qt::black, qPrintable(QString::number(y)));
      for (int x = 1; x < plot.width(); ++x) QCOMPARE(plot.pixelColor(x, y), first);
      if (first == Qt::black) gridRows << y;
    }
    // Nine grid lines, for 10 % up to 90 %; 0 % and 100 % get none.
    QCOMPARE(gridRows.size(), 9);
    for (int k = 0; k < 9; ++k)  // from 90 % at the top down to 10 %
      QVERIFY(std::abs(gridRows[k] - PlotRow(plot, 90 - 10 * k)) <= 1);
  }

  void barsTakeTheirBandColoursUpToTheirRates() {
    Bench b;
    // Rates 10 of 17 gives 59, 12 of 20 gives 60, 9 of 13 gives 69, 14 of 20 gives 70, 15 of 19
    // gives 79, 16 of 20 gives 80, 20 of 20 gives 100, and 5 of 8 gives 62.5, which rounds to the
    // even 62.
    const int answers[][2] = {{10, 7}, {12, 8}, {9, 4}, {14, 6}, {15, 4}, {16, 4}, {20, 0}, {5, 3}};
    for (int g = 0; g < 8; ++g) b.Genre(g, answers[g][0], answers[g][1]);
    const QImage plot = PictureOf(b.Open<frmJanruCH>(), "picJanruCH");
    const struct {
      int rate;
      QColor colour;
    } bars[] = {{59, kPink},  {60, kYellow}, {69, kYellow}, {70, kGreen},
                {79, kGreen}, {80, kCyan},   {100, kCyan},  {62, kYellow}};
    for (int g = 0; g < 8; ++g) {
      // User x 3g + 1 is the middle of bar g, which spans 3g to 3g + 2.
      const int x = PlotPixel(plot, 3 * g + 1, 0).x();
      int top = 0;
      while (top < plot.height() && plot.pixelColor(x, top) != bars[g].colour) ++top;
      QVERIFY2(std::abs(top - PlotRow(plot, bars[g].rate)) <= 1, qPrintable(QString::number(g)));
      // Every bar reaches the bottom row, rate 0.
      QCOMPARE(plot.pixelColor(x, plot.height() - 1), bars[g].colour);
    }
    // Genre 6's bar, centred at x 19, has rate 100.
    QCOMPARE(plot.pixelColor(PlotPixel(plot, 19, 0).x(), 0),
             kCyan);  // rate 100 reaches the top edge
    // The bars cover the grid; the gaps between them show it.
    const int gridRow = PlotPixel(plot, 0, 10).y();
    // The grid line may floor onto either of two rows, so both are checked.
    const auto blackNear = [&](int x) {
      return plot.pixelColor(x, gridRow) == Qt::black ||
             plot.pixelColor(x, gridRow + 1) == Qt::black;
    };
    // User x 2.5 lies in the gap between bar 0, from 0 to 2, and bar 1, from 3 to 5, so the grid
    // shows there.
    QVERIFY(blackNear(PlotPixel(plot, 2.5, 0).x()));
    QVERIFY(!blackNear(PlotPixel(plot, 1, 0).x()));
    // Bar 0 at rate 59 is below 60, so it is pink where it covers the 10 % grid line.
    QCOMPARE(plot.pixelColor(PlotPixel(plot, 1, 10)), kPink);
  }

  void noBlockYetLeavesTheLineAndTheAverageOnZero() {
    Bench b;
    frmJikeiCH* form = b.Open<frmJikeiCH>();
    const QImage plot = PictureOf(form, "picJikeich");
    const struct {
      double y;
      QColor colour;
    } bands[] = {{95, kCyan}, {75, kGreen}, {65, kYellow}, {35, kPink}};
    for (const auto& band : bands) {
      QCOMPARE(PlotColour(plot, 19, band.y), band.colour);
      // The bands span only user x 0 to 38, so just outside either end is white.
      QCOMPARE(PlotColour(plot, -0.5, band.y), QColor(Qt::white));
      QCOMPARE(PlotColour(plot, 38.5, band.y), QColor(Qt::white));
    }
    for (int i = 0; i < kResultSlots; ++i) {
      const int x = PlotPixel(plot, 2 * i, 0).x();
      // With no block every score is 0; the rate line, drawn after the blue average, covers it on
      // the bottom row.
      QCOMPARE(plot.pixelColor(x, plot.height() - 1), QColor(Qt::black));
      // Five rows up the line has ended and the pink band shows again.
      QCOMPARE(plot.pixelColor(x, plot.height() - 6), kPink);
    }
    const QImage strip = PictureOf(form, "picJanru");
    QCOMPARE(strip.size(), QSize(400, 24));
    // Converted so that both images share one format before comparing; with no labels the strip is
    // plain grey.
    QCOMPARE(strip.convertToFormat(QImage::Format_RGB32), [] {
      QImage grey(400, 24, QImage::Format_RGB32);
      grey.fill(kGrey);
      return grey;
    }());
  }

  void theAverageLineLiesWhereTheComputationPutsIt() {
    Bench b;
    // Scores 60, 60, 60 and 70 over four blocks give 250 / 4 = 62.5, which rounds to the even 62.
    for (int slot = 16; slot < 19; ++slot) b.Block(slot, 60, "K 1");
    b.Block(19, 70, "K 1");
    const int16_t average = JikeiAverage(b.s.JikeiScore, b.s.JikeiLabel, b.ui, "test");
    QCOMPARE(average, int16_t(62));
    const QImage plot = PictureOf(b.Open<frmJikeiCH>(), "picJikeich");
    // Slots 0 to 15 are empty, so the rate line stays on 0 up to x 30; at these x only the bands
    // and the average lie above it.
    for (double x : {0.5, 10.0, 25.0}) {  // where the rate line runs along 0
      QCOMPARE(PlotColour(plot, x, average), kBlue);
      const int row = PlotPixel(plot, x, average).y();
      // Four rows above and below the average still show yellow, since 62 lies in the 60 to 70
      // band and the blue line is narrower than nine rows.
      QCOMPARE(plot.pixelColor(PlotPixel(plot, x, 0).x(), row - 4), kYellow);
      QCOMPARE(plot.pixelColor(PlotPixel(plot, x, 0).x(), row + 4), kYellow);
    }
    // Slot 19 sits at user x 38 with score 70, where the rate line ends.
    QCOMPARE(PlotColour(plot, 38, 70), QColor(Qt::black));  // the newest point
  }

  void aBlockAt100TouchesTheTopEdge() {
    Bench b;
    b.Block(19, 100, "P 1");
    const QImage plot = PictureOf(b.Open<frmJikeiCH>(), "picJikeich");
    // The block at 100 puts the end of the rate line on the plot's top row.
    QCOMPARE(plot.pixelColor(PlotPixel(plot, 38, 100).x(), 0), QColor(Qt::black));
    // The one block is the average, 100; at x 20 the rate line still runs along 0, so the top row
    // there shows the blue average.
    QCOMPARE(plot.pixelColor(PlotPixel(plot, 20, 100).x(), 0), kBlue);  // the average, 100
  }

  // Slot i's characters start at 20i + 8.75 pixels, 12 pixels a row: a
  // 12 x 12 cell holds one character and nothing of its neighbours.
  // For a screen scaled to 200 %: every line as thick as at 100 %, only finer.
  void aPlotAtTwiceTheRatioIsTheSamePlotFiner() {
    // A plot built by hand: one pink box, the grid, a sloping black line of width 3 and a blue
    // line of width 4.
    Plot plot;
    plot.items.push_back(PlotBox{{0, 0}, {6, 55}, kBandUnder60});
    AddGrid(plot);
    plot.items.push_back(PlotLine{{0, 20}, {38, 90}, kBlack, 3});
    plot.items.push_back(PlotLine{{0, 75}, {38, 75}, kAverageBlue, 4});
    const QSize size(402, 302);
    const QImage single = PaintPlot(plot, size, Qt::white);
    // The same plot painted at a device pixel ratio of 2.
    const QImage twice = PaintPlot(plot, size, Qt::white, {}, 2);
    QCOMPARE(twice.size(), size * 2);
    QCOMPARE(twice.devicePixelRatio(), 2.0);
    // Pixels of each colour: four times as many, give or take the edges.
    for (const QColor colour : {QColor(Qt::black), QColor(0, 0, 255), QColor(255, 128, 128)}) {
      int inSingle = 0, inTwice = 0;
      for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x) inSingle += single.pixelColor(x, y) == colour;
      for (int y = 0; y < twice.height(); ++y)
        for (int x = 0; x < twice.width(); ++x) inTwice += twice.pixelColor(x, y) == colour;
      // At twice the ratio each dimension doubles, so each colour needs about four times the
      // pixels, within a tenth of the single count.
      QVERIFY2(std::abs(inTwice - 4 * inSingle) <= inSingle / 10,
               qPrintable(
                   QStringLiteral("%1: %2 and %3").arg(colour.name()).arg(inSingle).arg(inTwice)));
    }
  }

  void theStripPrintsTheFirstCharacterAboveTheLast() {
    Bench b;
    // Slots 0 to 4 get labels; the scores do not matter for the strip.
    const char* const labels[] = {"P 1", "P P", "1 1", "*  ", "PX1"};
    for (int i = 0; i < 5; ++i) b.Block(i, 50, labels[i]);
    const QImage strip = PictureOf(b.Open<frmJikeiCH>(), "picJanru");
    const auto cell = [&strip](int slot, int row) {
      // A 12 by 12 cell from x 20 × slot + 8 and y 12 × row: the first character row at 0, the
      // second at 12.
      return strip.copy(20 * slot + 8, 12 * row, 12, 12);
    };
    QImage blank(12, 12, strip.format());
    blank.fill(kGrey);
    // Slots 0 and 1 both begin with P, so their upper cells match pixel for pixel.
    QCOMPARE(cell(0, 0), cell(1, 0));  // "P" above ...
    QCOMPARE(cell(0, 1), cell(2, 1));  // ... "1"
    QVERIFY(cell(0, 0) != cell(2, 0));
    QVERIFY(cell(0, 1) != cell(1, 1));
    QVERIFY(cell(0, 0) != blank);
    QVERIFY(cell(3, 0) != blank);  // "*" above a blank
    QCOMPARE(cell(3, 1), blank);
    // "PX1" prints P and 1 like "P 1"; the X never shows.
    QCOMPARE(cell(4, 0), cell(0, 0));  // the middle character is never shown
    QCOMPARE(cell(4, 1), cell(0, 1));
    // Slots 5 onwards have no label, so both their cells stay plain grey.
    for (int slot = 5; slot < kResultSlots; ++slot) {
      QCOMPARE(cell(slot, 0), blank);
      QCOMPARE(cell(slot, 1), blank);
    }
  }
};

}  // namespace zelq::test

QTEST_MAIN(zelq::test::ChartPlotsTest)
#include "ChartPlots_test.moc"

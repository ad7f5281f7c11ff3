// The windows on a screen scaled to 200 % (this test runs with
// QT_SCALE_FACTOR=2): every picture of the program and the enlarged figure
// are shown from the one drawn at twice its size, pixel for pixel, and the
// charts' plots are painted at the screen's own pixels.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

#include "charts/ChartWindows.h"
#include "charts/frmJanruCH.h"
#include "charts/frmJikeiCH.h"
#include "platform/FigureImage.h"
#include "quiz/FigureReader.h"
#include "quiz/QuizWindows.h"
#include "quiz/frmMessage.h"
#include "quiz/frmZuhan.h"
#include "support/Screenshot.h"
#include "widgets/ScreenPicture.h"
#include "widgets/WindowKit.h"

namespace zelq::test {

namespace {

const QString kJpg = QStringLiteral(ZELQ_PROGRAM_DIR "/jpg/");
const QString kFigureImage = QStringLiteral(ZELQ_PROGRAM_DIR "/ZELQ_EXAM.iso");
const QString kFigures = QStringLiteral(ZELQ_FIGURE_VOLUME "/Zuhan/");

QImage Pixels(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// The label shows, without resampling, the picture drawn at twice the size
// of `file`.
bool ShowsDoubleOf(QLabel* label, const QString& file) {
  const QString doubled = PictureFile(file, 2);
  const QImage drawn = Pixels(LoadPicture(file, 2));
  return doubled != file && drawn.size() == label->size() * 2 && Pixels(label->grab()) == drawn;
}

}  // namespace

class SharpScreensTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ApplyProgramFont();
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
  }

  void startAndQuizScreensShowTheirDoublePictures() {
    QuizRun run(Questions(1, 10, "K1", "35"));
    run.pf.state.JpgPath = kJpg;
    auto* menu = OpenWindow<frmMenu>();
    QVERIFY(ShowsDoubleOf(Child<QLabel>(menu, "Image1"), QStringLiteral(":/pictures/title.raw")));
    QVERIFY(ShowsDoubleOf(Child<QLabel>(menu, "Image2"), QStringLiteral(":/pictures/board.raw")));
    SaveScreenshot(menu, "frmMenu@2x");

    frmMondai* quiz = run.StartDrill();
    QVERIFY(quiz);
    auto* mark = Child<QLabel>(quiz, "imgHantei");
    QVERIFY(ShowsDoubleOf(mark, kJpg + "e.jpg"));
    Click(quiz, "cmdSelect0");
    Click(quiz, "cmdHantei");
    QVERIFY(ShowsDoubleOf(mark, kJpg + "e3.jpg") || ShowsDoubleOf(mark, kJpg + "f3.jpg"));
    SaveScreenshot(quiz, "frmMondai@2x");
  }

  // A question's figure from the figure image the build made, beside the
  // program: the enlarged figure shows the double in a window of the
  // figure's own size.
  void enlargedFigureShowsItsDouble() {
    if (!QFile::exists(kFigureImage)) QSKIP("no figure image in this build");
    const QString name = QStringLiteral("k3_elbow_lever.jpg");
    std::vector<QuestionRow> rows = Questions(1, 10, "K1", "35");
    for (QuestionRow& row : rows) row.jpg = name;
    QuizRun run(rows);
    run.pf.state.JpgPath = kJpg;
    run.pf.state.ZuhanMode = FigureMode::WithFigures;
    QVERIFY(QFile::copy(kFigureImage, run.pf.Path(kFigureImageName)));
    frmMondai* quiz = run.StartDrill();
    QVERIFY(quiz);
    Click(quiz, "imgMondai");
    auto* zuhan = OpenWindow<frmZuhan>();
    QVERIFY(zuhan);
    const QImage figure = ReadFigure(kFigures + name);
    const QImage doubled = ReadFigure(kFigures + DoublePictureFile(name));
    QCOMPARE(zuhan->size(), figure.size());
    QCOMPARE(Pixels(Child<QLabel>(zuhan, "imgZuhan")->grab()), Pixels(QPixmap::fromImage(doubled)));
    SaveScreenshot(zuhan, "frmZuhan@2x");
  }

  void judgementMessageShowsItsDoubleBanner() {
    QuizRun run(Questions(1, 10, "K1", "35"));
    run.pf.state.JpgPath = kJpg;
    bool checked = false;
    QTimer::singleShot(0, [&] {
      QWidget* message = QApplication::activeModalWidget();
      if (!message) return;
      checked = true;
      auto* banner = Child<QLabel>(message, "imgMessage");
      bool matched = false;  // ten right answers: one of group 7's four banners
      for (int variant = 1; variant <= 4; ++variant)
        matched = matched || ShowsDoubleOf(banner, kJpg + QStringLiteral("g7-%1.jpg").arg(variant));
      QVERIFY(matched);
      SaveScreenshot(message, "frmMessage@2x");
      message->close();
    });
    frmMessage::frmShow(run.pf.state, run.pf.services, 10);
    QVERIFY(checked);
  }

  void chartsShowTheirDoubleBackgroundAndSharpPlots() {
    const struct {
      std::function<QWidget*(Bench&)> open;
      const char* background;
      std::vector<const char*> plots;
    } charts[] = {
        {[](Bench& b) -> QWidget* { return b.Open<frmJanruCH>(); },
         ":/pictures/janruch.png",
         {"picJanruCH"}},
        {[](Bench& b) -> QWidget* { return b.Open<frmJikeiCH>(); },
         ":/pictures/jikeich.png",
         {"picJikeich", "picJanru"}},
    };
    for (const auto& chart : charts) {
      Bench bench;
      bench.Genre(0, 16, 4);
      bench.Block(0, 80, "K*5");
      QWidget* form = chart.open(bench);
      QVERIFY(ShowsDoubleOf(Child<QLabel>(form, "Image1"), QLatin1String(chart.background)));
      for (const char* name : chart.plots) {
        const QPixmap plot = Child<QLabel>(form, name)->pixmap();
        QCOMPARE(plot.devicePixelRatio(), 2.0);
        QCOMPARE(plot.size(), Child(form, name)->size() * 2);
      }
      SaveScreenshot(form, (form->objectName().toLatin1() + "@2x").constData());
    }
  }
};

}  // namespace zelq::test

QTEST_MAIN(zelq::test::SharpScreensTest)
#include "SharpScreens_test.moc"

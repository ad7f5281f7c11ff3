// Figures on the quiz screen as windows: the thumbnail, the enlarged-figure
// window beside the quiz screen, and everything that closes it.

#include "quiz/frmZuhan.h"

#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include "QuizWindows.h"
#include "platform/FigureImage.h"
#include "quiz/FigureReader.h"
#include "support/IsoImage.h"
#include "support/Screenshot.h"
#include "widgets/ProgramZoom.h"
#include "widgets/WindowKit.h"

namespace zelq::test {

namespace {

// A figure as the figure volume holds them: a JPEG of the given size, drawn
// with `scale` device pixels a pixel (2: the figure drawn at twice its size).
QByteArray FigureJpeg(QSize size, int scale = 1) {
  QImage image(size * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 3));
  p.drawLine(60, 340, 560, 340);  // the upper arm along the bottom
  p.drawLine(60, 340, 60, 40);    // the forearm raised to a right angle
  p.setPen(QPen(QColor(200, 0, 0), 2));
  p.drawArc(QRect(-40, 240, 200, 200), 0, 90 * 16);
  p.setFont(QFont(QStringLiteral("IPAPGothic"), 18));
  p.setPen(Qt::black);
  p.drawText(QRect(180, 60, 400, 60), QStringLiteral("肘関節屈曲 90°"));
  p.drawText(QRect(180, 130, 400, 60), QStringLiteral("図 1"));
  p.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  return bytes;
}

// A JPEG whose header claims 8192 × 8193 pixels: a picture of just over
// 256 MiB once decoded, in a file of a few hundred bytes.
QByteArray OversizedJpeg() {
  QByteArray bytes = FigureJpeg({16, 16});
  const qsizetype frame = bytes.indexOf("\xFF\xC0");  // the baseline frame header
  const char size[] = {0x20, 0x01, 0x20, 0x00};       // height, width
  if (frame >= 0) bytes.replace(frame + 5, 4, size, 4);
  return bytes;
}

// What each question's figure gives, in set order: the size the thumbnail
// shows (kNone: empty) and, after a click, the enlarged figure's picture
// (kNone: no window; kEmptyWindow: an empty one). A file that is there but
// cannot be shown keeps the thumbnail as it was and opens an empty window.
constexpr QSize kNone(0, 0);
constexpr QSize kEmptyWindow(1545 / 15, 1545 / 15);
const struct FigureStep {
  const char* name;
  QSize thumbnail;
  QSize window;
} kFigureSteps[] = {
    {"fig.jpg", {600, 400}, {600, 400}},
    {"../outside.jpg", kNone, kNone},
    {"notjpeg.jpg", kNone, kEmptyWindow},
    {"wide.jpg", {9000, 8}, {9000, 8}},
    {"damaged.jpg", {9000, 8}, kEmptyWindow},
    {"huge.jpg", {9000, 8}, kEmptyWindow},
    {"missing.jpg", kNone, kNone},
};

std::vector<QuestionRow> FigureQuestions() {
  std::vector<QuestionRow> rows;
  for (const FigureStep& step : kFigureSteps) {
    rows.push_back(Question(static_cast<int>(rows.size()) + 1, "K1", "35"));
    rows.back().jpg = QLatin1String(step.name);
  }
  return rows;
}

// Figures on, with the figure volume mounted at the program folder.
struct FigureRun : QuizRun {
  FigureRun() : QuizRun(FigureQuestions()) {
    QDir().mkpath(pf.Path("Zuhan"));
    const QByteArray figure = FigureJpeg({600, 400});
    pf.Write("Zuhan/fig.jpg", figure);
    pf.Write("outside.jpg", figure);
    pf.Write("Zuhan/damaged.jpg", figure.left(200));
    pf.Write("Zuhan/notjpeg.jpg", "This is no picture at all.");
    pf.Write("Zuhan/wide.jpg", FigureJpeg({9000, 8}));
    pf.Write("Zuhan/huge.jpg", OversizedJpeg());
    pf.state.ZuhanMode = FigureMode::WithFigures;
    pf.api.volumeMount = pf.dir.path();
  }
  // No volume: the program folder's own image ZELQ_EXAM.iso, made of it.
  void UseImageOnly() {
    const QTemporaryDir images;
    const QString image = images.filePath(kFigureImageName);
    QCOMPARE(MakeIsoImage(pf.dir.path(), image), QString());
    QVERIFY(QFile::copy(image, pf.Path(kFigureImageName)));
    pf.api.volumeMount.clear();
  }
};

QLabel* Thumbnail(QWidget* quiz) { return Child<QLabel>(quiz, "imgMondai"); }

// The screen's scale this run expects: 1, or $ZELQ_EXPECT_RATIO when the run
// scales the screens.
qreal ExpectedRatio() {
  const int ratio = qEnvironmentVariableIntValue("ZELQ_EXPECT_RATIO");
  return ratio > 0 ? ratio : 1;
}

// Judges the waiting question and presents the next one.
void NextQuestion(QWidget* quiz) {
  Click(quiz, "cmdSelect0");
  Click(quiz, "cmdHantei");
  Click(quiz, "cmdHantei");
}

// Each figure after the first as kFigureSteps says; each one that is there
// but cannot be shown is reported when presented and, by the enlarged figure,
// when clicked.
void ExpectEachFigureAsItReads(FigureRun& run, frmMondai* quiz) {
  QVERIFY(quiz);
  QStringList expected;
  for (size_t i = 0; i < std::size(kFigureSteps); ++i) {
    const FigureStep& step = kFigureSteps[i];
    if (i > 0) NextQuestion(quiz);
    QCOMPARE(Thumbnail(quiz)->pixmap().size(), step.thumbnail);
    Click(quiz, "imgMondai");
    frmZuhan* zuhan = OpenWindow<frmZuhan>();
    QCOMPARE(zuhan != nullptr, step.window != kNone);
    if (!zuhan) continue;
    QCOMPARE(zuhan->pos(), quiz->pos() + QPoint(4680 / 15, 4200 / 15));
    QCOMPARE(zuhan->size(), step.window);
    const QPixmap shown = Child<QLabel>(zuhan, "imgZuhan")->pixmap();
    QCOMPARE(shown.isNull() ? kEmptyWindow : shown.size(), step.window);
    if (step.window == kEmptyWindow) {
      expected << "国家試験問題 Error - frmMondai.ZuhanSet|481 : Invalid picture"
               << "国家試験問題 Error - frmZuhan.frmShow|481 : Invalid picture";
    }
  }
  QCOMPARE(run.pf.ui.Lines(), expected);
}

}  // namespace

class frmZuhanTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyProgramFont(); }

  void theFigureOpensBesideTheQuizScreenAtItsOwnSize() {
    FigureRun run;
    frmMondai* quiz = run.StartDrill();
    QVERIFY(quiz);
    QCOMPARE(Thumbnail(quiz)->pixmap().size(), QSize(600, 400));
    QVERIFY(Thumbnail(quiz)->hasScaledContents());
    SaveScreenshot(quiz, "figure-thumbnail");

    Click(quiz, "imgMondai");
    QPointer<frmZuhan> zuhan = OpenWindow<frmZuhan>();
    QVERIFY(zuhan);
    QCOMPARE(zuhan->windowTitle(), QStringLiteral("図"));
    QCOMPARE(zuhan->pos(), QPoint(100 + 4680 / 15, 80 + 4200 / 15));
    QCOMPARE(zuhan->size(), QSize(600, 400));
    QCOMPARE(zuhan->minimumSize(), zuhan->maximumSize());
    QVERIFY(
        !(zuhan->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    auto* picture = Child<QLabel>(zuhan, "imgZuhan");
    QCOMPARE(picture->geometry(), QRect(0, 0, 600, 400));
    QVERIFY(!picture->hasScaledContents());
    QCOMPARE(picture->pixmap().toImage(),
             ReadFigure(run.pf.Path("Zuhan/fig.jpg"))
                 .convertToFormat(picture->pixmap().toImage().format()));
    SaveScreenshot(zuhan, "figure-window");

    // A second click after the quiz screen moved: the same window follows.
    quiz->move(130, 100);
    Click(quiz, "imgMondai");
    QCOMPARE(OpenWindow<frmZuhan>(), zuhan.data());
    QCOMPARE(zuhan->pos(), QPoint(130 + 312, 100 + 280));
    QCOMPARE(OpenWindowsCaptioned(QStringLiteral("図")), 1);

    Click(zuhan, "imgZuhan");  // a click on the picture closes it
    QVERIFY(!zuhan->isVisible());
    Click(quiz, "imgMondai");
    QVERIFY(zuhan->isVisible());
    QCOMPARE(OpenWindowsCaptioned(QStringLiteral("図")), 1);

    // The file spoilt while the window is open: reported, and the window
    // keeps the figure it shows.
    run.pf.Write("Zuhan/fig.jpg", "This is no picture at all.");
    Click(quiz, "imgMondai");
    QCOMPARE(OpenWindow<frmZuhan>(), zuhan.data());
    QCOMPARE(picture->pixmap().size(), QSize(600, 400));
    QCOMPARE(run.pf.ui.Lines(),
             QStringList{"国家試験問題 Error - frmZuhan.frmShow|481 : Invalid picture"});
  }

  // The thumbnail takes the focus after the judge button while it shows a
  // figure; Enter or Space opens the figure, which takes the keyboard, and
  // Enter or Escape closes it again.
  void theFigureOpensAndClosesByKeyboard() {
    FigureRun run;
    frmMondai* quiz = run.StartDrill();
    QVERIFY(Activate(quiz));
    QCOMPARE(Thumbnail(quiz)->focusPolicy(), Qt::StrongFocus);
    Key(Qt::Key_1);  // a choice takes the focus to the judge button
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Thumbnail(quiz));
    SaveScreenshot(quiz, "figure-thumbnail-focus");
    const struct {
      Qt::Key open, close;
    } cases[] = {{Qt::Key_Return, Qt::Key_Escape}, {Qt::Key_Space, Qt::Key_Return}};
    for (const auto& c : cases) {
      Key(c.open);
      QPointer<frmZuhan> zuhan = OpenWindow<frmZuhan>();
      QVERIFY(zuhan);
      QTRY_COMPARE(QApplication::focusWidget(), zuhan.data());
      Key(c.close);
      QVERIFY(!zuhan->isVisible());
      QVERIFY(Activate(quiz));
      QCOMPARE(QApplication::focusWidget(), Thumbnail(quiz));
    }
    NextQuestion(quiz);  // no figure: the thumbnail is passed over
    QCOMPARE(Thumbnail(quiz)->focusPolicy(), Qt::NoFocus);
    QVERIFY(run.pf.ui.shown.empty());
  }

  // Above 100 % the window shows the figure drawn at twice its size where
  // there is a good one: sharper, in the same place at the same size; at
  // 100 %, or without a readable double, the figure itself. CTest runs this
  // at both scales.
  void theFigureSuitsTheScreensScale_data() {
    QTest::addColumn<bool>("fromImage");
    QTest::addColumn<QByteArray>("doubleFile");  // Zuhan/fig@2x.jpg; none when empty
    QTest::addColumn<bool>("readable");
    const QByteArray twice = FigureJpeg({600, 400}, 2);
    for (const bool fromImage : {false, true}) {
      const char* where = fromImage ? "image" : "folder";
      QTest::addRow("%s, double drawn", where) << fromImage << twice << true;
      QTest::addRow("%s, no double", where) << fromImage << QByteArray() << false;
      QTest::addRow("%s, damaged double", where) << fromImage << twice.left(200) << false;
    }
  }
  void theFigureSuitsTheScreensScale() {
    QFETCH(bool, fromImage);
    QFETCH(QByteArray, doubleFile);
    QFETCH(bool, readable);
    if (fromImage && !CanMakeIsoImages()) QSKIP("no genisoimage");
    FigureRun run;
    if (!doubleFile.isEmpty()) run.pf.Write("Zuhan/fig@2x.jpg", doubleFile);
    if (fromImage) run.UseImageOnly();
    frmMondai* quiz = run.StartDrill();
    QVERIFY(quiz);
    QCOMPARE(quiz->devicePixelRatioF(), ExpectedRatio());

    Click(quiz, "imgMondai");
    QPointer<frmZuhan> zuhan = OpenWindow<frmZuhan>();
    QVERIFY(zuhan);
    QCOMPARE(zuhan->size(), QSize(600, 400));
    auto* picture = Child<QLabel>(zuhan, "imgZuhan");
    QCOMPARE(picture->geometry(), QRect(0, 0, 600, 400));
    const bool doubled = readable && ExpectedRatio() > 1;
    const QImage shown = picture->pixmap().toImage();
    QCOMPARE(shown.devicePixelRatio(), doubled ? 2.0 : 1.0);
    const QImage figure = ReadFigure(run.pf.Path(doubled ? "Zuhan/fig@2x.jpg" : "Zuhan/fig.jpg"));
    QCOMPARE(shown, figure.convertToFormat(shown.format()));
    if (readable && !fromImage)
      SaveScreenshot(zuhan, qPrintable(QStringLiteral("figure-window-%1x").arg(ExpectedRatio())));
    QVERIFY(run.pf.ui.shown.empty());
  }

  // A zoom changed while the figure is open draws it again for the new
  // scale, at the same size (CTest runs this on a screen large enough).
  void theFigureFollowsAZoomChange() {
    FigureRun run;
    run.pf.Write("Zuhan/fig@2x.jpg", FigureJpeg({600, 400}, 2));
    frmMondai* quiz = run.StartDrill();
    QVERIFY(quiz);
    Click(quiz, "imgMondai");
    QPointer<frmZuhan> zuhan = OpenWindow<frmZuhan>();
    QVERIFY(zuhan);
    auto* picture = Child<QLabel>(zuhan, "imgZuhan");
    if (ZoomThatFits(200) != 200) QSKIP("no room for 200 % on this screen");
    SetProgramZoom(200);
    QVERIFY(zuhan->isVisible());
    QCOMPARE(zuhan->size(), QSize(600, 400));
    QCOMPARE(picture->pixmap().devicePixelRatio(), 2.0);
    SetProgramZoom(100);
    QCOMPARE(picture->pixmap().devicePixelRatio(), 1.0);
  }

  void nextQuestionReviewAndLeavingCloseIt() {
    FigureRun run;
    QPointer<frmMondai> quiz = run.StartDrill();
    Click(quiz, "imgMondai");
    Click(quiz, "cmdSelect0");
    Click(quiz, "cmdHantei");
    QCOMPARE(OpenWindowsCaptioned(QStringLiteral("図")), 1);  // judging leaves it
    Click(quiz, "cmdHantei");
    QCOMPARE(OpenWindowsCaptioned(QStringLiteral("図")), 0);

    // The first question sits in slot 4 of a block of seven.
    Click(quiz, "cmdSelect0");
    Click(quiz, "cmdHantei");
    Click(quiz, "cmdResult3");
    QCOMPARE(Thumbnail(quiz)->pixmap().size(), QSize(600, 400));
    Click(quiz, "imgMondai");
    QCOMPARE(OpenWindowsCaptioned(QStringLiteral("図")), 1);
    Click(quiz, "cmdResult3");
    QCOMPARE(OpenWindowsCaptioned(QStringLiteral("図")), 0);

    Click(quiz, "imgMondai");
    QPointer<frmZuhan> zuhan = OpenWindow<frmZuhan>();
    QVERIFY(zuhan);
    quiz->close();
    QCOMPARE(OpenWindowsCaptioned(QStringLiteral("図")), 0);
    run.Settle();
    QVERIFY(quiz.isNull());
    QVERIFY(zuhan.isNull());
    QVERIFY(run.pf.ui.shown.empty());
  }

  void aFigureThatCannotBeShownOpensAnEmptyWindow() {
    FigureRun run;
    ExpectEachFigureAsItReads(run, run.StartDrill());
  }

  // Only the image beside the program, no volume: the same pictures, and the
  // same reports for those that cannot be shown.
  void theImageBesideTheProgramServesTheSameFigures() {
    if (!CanMakeIsoImages()) QSKIP("no genisoimage");
    FigureRun run;
    run.UseImageOnly();
    frmMondai* quiz = run.StartDrill();
    QVERIFY(quiz);
    QCOMPARE(run.pf.state.ZuhanImage, run.pf.Path(kFigureImageName));
    const QImage figure = ReadFigure(run.pf.Path("Zuhan/fig.jpg"));
    const QImage thumbnail = Thumbnail(quiz)->pixmap().toImage();
    QCOMPARE(thumbnail, figure.convertToFormat(thumbnail.format()));
    Click(quiz, "imgMondai");
    QPointer<frmZuhan> zuhan = OpenWindow<frmZuhan>();
    QVERIFY(zuhan);
    QCOMPARE(Child<QLabel>(zuhan, "imgZuhan")->pixmap().toImage(), thumbnail);
    SaveScreenshot(zuhan, "figure-window-from-image");
    ExpectEachFigureAsItReads(run, quiz);
  }

  void figuresOffShowNothing() {
    FigureRun run;
    run.pf.state.ZuhanMode = FigureMode::WithoutFigures;
    run.pf.state.ZuhanPath = run.pf.Path("Zuhan/");
    frmMondai* quiz = run.StartDrill();
    QVERIFY(Thumbnail(quiz)->pixmap().isNull());
    Click(quiz, "imgMondai");
    QVERIFY(!OpenWindow<frmZuhan>());
    QVERIFY(run.pf.api.volumeLookups.isEmpty());
  }
};

}  // namespace zelq::test

QTEST_MAIN(zelq::test::frmZuhanTest)
#include "frmZuhan_test.moc"

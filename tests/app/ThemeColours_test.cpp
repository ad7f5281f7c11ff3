// Every window keeps its own colours under a dark desktop theme: the test
// makes the application's palette and style dark before any window opens, as
// a dark platform theme does, and reads the headings and captions by their
// pixels.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>
#include <functional>
#include <memory>

#include "charts/ChartWindows.h"
#include "charts/frmJanruCH.h"
#include "charts/frmJikeiCH.h"
#include "quiz/QuizWindows.h"
#include "quiz/frmMessage.h"
#include "quiz/frmShitei.h"
#include "screens/frmOption.h"
#include "screens/frmVersion.h"
#include "support/ScreenColours.h"
#include "support/Screenshot.h"
#include "widgets/ProgramColours.h"
#include "widgets/WindowKit.h"

namespace zelq::test {

namespace {

// The colours each window is expected to keep, compared exactly against its pixels, so none may be
// blended or shifted by the dark palette.
const QColor kScreenGreen(128, 255, 128);
const QColor kTeal(0, 128, 128);
const QColor kNavy(0, 0, 128);
const QColor kPurple(128, 0, 128);
const QColor kDarkRed(128, 0, 0);
const QColor kWhite(Qt::white);
const QColor kBlack(Qt::black);
// The expected face of controls whose window sets no colour of its own; it comes from the
// program's colours, so a control taking the dark palette's window colour instead fails the check.
const QColor kDefault = kDefaultBackground;

// One control to check, found in the window by its object name.
struct Caption {
  const char* name;
  QColor background;  // invalid: the control's own shaded face, such as a button's
  QColor text;        // invalid: the control shows no text
};

// The part of a control that shows its caption: a check box or an option
// without its indicator.
QRect CaptionArea(QWidget* control) {
  const QStyle* style = control->style();
  // Any control that is neither a check box nor an option keeps 0 here, so its whole rectangle is
  // its caption area.
  int indicator = 0;
  if (qobject_cast<QCheckBox*>(control))
    indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control) +
                style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control);
  else if (qobject_cast<QRadioButton*>(control))
    indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control) +
                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control);
  // Only the left edge moves: the indicator width plus the label spacing, for instance 13 and 4
  // pixels leave the caption from x 17 to the right edge.
  return control->rect().adjusted(indicator, 0, 0, 0);
}

// Each caption shows on its own background in its own text colour.
void CheckCaptions(QWidget* window, std::initializer_list<Caption> captions) {
  // Saved before any check: a failing QVERIFY2 returns from this function at once, so the picture
  // exists for whichever caption fails.
  SaveScreenshot(window, (window->objectName().toLatin1() + "-dark").constData());
  for (const Caption& c : captions) {
    QWidget* control = Child(window, c.name);
    // The control as shown inside its window, cropped in the control's own coordinates to the part
    // that holds its caption.
    const QImage shown = Shown(window, control).copy(CaptionArea(control));
    const QByteArray where = window->objectName().toLatin1() + '.' + c.name;
    // With no expected background, as for a button, the mean colour of the caption area is the
    // background the text is measured against.
    const QColor background = c.background.isValid() ? c.background : MeanColour(shown);
    // The commonest pixel must equal the expected background exactly; the text, thinner than its
    // surroundings, never outnumbers it.
    if (c.background.isValid()) QVERIFY2(CommonestColour(shown) == background, where.constData());
    // The failure message reads "window.control", naming the window's object name and the control
    // that failed.
    if (c.text.isValid()) QVERIFY2(ShowsReadableText(shown, c.text, background), where.constData());
  }
}

}  // namespace

class ThemeColoursTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before every other slot, so each window opened by the tests is built under the dark
  // palette and style; QApplication takes ownership of the style object.
  void initTestCase() {
    ApplyProgramFont();
    QApplication::setPalette(DarkDesktop());
    QApplication::setStyle(new DarkButtonStyle);
  }

  // The button cmdHantei has no fixed background, since its face is painted by the dark button
  // style, and only its black text is checked.
  void theQuizScreenKeepsItsGreenHeadings() {
    QuizRun run(Questions(1, 10, "K1", "35"));
    frmMondai* quiz = run.StartDrill();
    QVERIFY(quiz);
    CheckCaptions(quiz, {{"Label1", kScreenGreen, kBlack},
                         {"Label2", kScreenGreen, kBlack},
                         {"Frame1", kScreenGreen, kBlack},
                         {"cmdHantei", QColor(), kBlack}});
  }

  // The options window is reached by clicking cmdOption on the menu and then fetched, so the test
  // sees it as the click opened it.
  void theStartAndOptionsScreensKeepTheirColours() {
    QuizRun run(Questions(1, 10, "K1", "35"));
    auto* menu = OpenWindow<frmMenu>();
    CheckCaptions(menu, {{"lblRstcnt", kWhite, kNavy}, {"cmdMondai", QColor(), kBlack}});
    Click(menu, "cmdOption");
    // The unique_ptr deletes the options window when the slot ends.
    std::unique_ptr<frmOption> options(OpenWindow<frmOption>());
    QVERIFY(options);
    CheckCaptions(options.get(), {{"Label1", kDefault, kBlack},
                                  {"optJanru0", kDefault, kPurple},
                                  {"optJanru1", kDefault, kPurple},
                                  {"chkJSyu0", kDefault, kBlack},
                                  {"chkJSyu3", kDefault, kDarkRed},
                                  {"chkJSyu8", kDefault, QColor(0, 0, 255)},
                                  {"optMSyu0", kDefault, kBlack},
                                  {"optZuhan0", kDefault, kBlack},
                                  {"cmdOK", QColor(), kBlack}});
    Click(options.get(), "optJanru1");  // the examination list, open
    auto* list = Child<QComboBox>(options.get(), "cmbNenji");
    // The popup is a separate top-level window, so it is grabbed on its own rather than through
    // the options window.
    list->showPopup();
    QWidget* popup = list->view()->window();
    // Converted to RGB32 so that pixel comparisons do not depend on the grabbed image's format or
    // alpha.
    const QImage shown = popup->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The open list must keep a white background with black as the colour that stands out most
    // against it, not the dark palette's colours.
    QCOMPARE(CommonestColour(shown), kWhite);
    QCOMPARE(StrongestAgainst(shown, kWhite), kBlack);
    // Closed again so that no popup stays open when the options window is deleted.
    list->hidePopup();
  }

  void theDialogsKeepTheirColours() {
    QuizRun run(Questions(1, 10, "K1", "35"));
    // Built over the run's state and interface with no parent, so it lives on the stack and is
    // destroyed when the slot returns.
    frmShitei shitei(run.pf.state, run.pf.ui, nullptr);
    shitei.show();
    CheckCaptions(&shitei, {{"Label1", kTeal, kWhite},
                            {"Label2", kTeal, kWhite},
                            {"lblAll", kTeal, kWhite},
                            {"txtNumber", kWhite, kBlack},
                            {"cmdOK", QColor(), kBlack}});
    frmVersion version;
    version.show();
    CheckCaptions(
        &version,
        {{"Label2", kWhite, kBlack}, {"Label3", kWhite, kBlack}, {"cmdOK", QColor(), kBlack}});
    frmMessage message;
    message.show();
    // The message image has no text colour, so only its white background is checked.
    CheckCaptions(&message, {{"imgMessage", kWhite, QColor()}});
  }

  // Each Bench deletes its own chart window when it goes out of scope.
  void theChartsKeepTheirColours() {
    Bench janru;
    CheckCaptions(
        janru.Open<frmJanruCH>(),
        {{"lblY10", kWhite, kBlack}, {"lblX0", kWhite, kBlack}, {"cmdOK", QColor(), kBlack}});
    Bench jikei;
    // The genre label on the time chart keeps a grey background, not white like the axis labels.
    CheckCaptions(jikei.Open<frmJikeiCH>(),
                  {{"lblY10", kWhite, kBlack}, {"lblJanru", QColor(192, 192, 192), kBlack}});
  }
};

}  // namespace zelq::test

// Builds the QApplication and runs the private slots, initTestCase first.
QTEST_MAIN(zelq::test::ThemeColoursTest)
#include "ThemeColours_test.moc"

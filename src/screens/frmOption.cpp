/*
 * Builds the options window and ties its controls to OptionLogic, which holds every value until
 * OK. The constructor creates the controls in tab order and then connects them; frmShow places the
 * window and runs Form_Load and Render before showing it. Control signals call the logic's
 * handlers, and after the option groups and the zoom Render copies the OptionView back with
 * signals blocked, so nothing is echoed into the handlers again. Any close, by OK or by the close
 * box, passes through closeEvent back to the start screen, and the window deletes itself
 * afterwards.
 */
#include "screens/frmOption.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/Zoom.h"
#include "screens/SpokenNames.h"
#include "store/GenreCode.h"
#include "widgets/ProgramColours.h"
#include "widgets/WindowKit.h"

namespace zelq {

namespace {

const QColor kPurple(128, 0, 128);  // the two mode captions
const QColor kDarkRed(128, 0, 0);   // OT genres
const QColor kBlue(0, 0, 255);      // common genres

// The genre columns: PT 0..2 in the default colour, OT 3..7, common 8..12.
struct GenreColumn {
  // first and count give the genre indices of a column, left its x in twips inside the frame.
  int first, count, left;
  QColor colour;
};
// Three plus five plus five rows cover genre indices 0 to 12.
const GenreColumn kGenreColumns[] = {
    {0, 3, 240, QColor()}, {3, 5, 2400, kDarkRed}, {8, 5, 4560, kBlue}};

// e.g. ("optMSyu", 1) gives "optMSyu1".
QByteArray IndexedName(const char* name, int index) { return name + QByteArray::number(index); }

QRadioButton* AddOption(QWidget* parent, const char* name, int index, const QString& caption,
                        TwipRect r) {
  auto* b = new QRadioButton(caption, parent);
  b->setObjectName(QLatin1String(IndexedName(name, index)));
  Place(b, r);
  return b;
}

QCheckBox* AddCheck(QWidget* parent, int index, TwipRect r) {
  auto* b = new QCheckBox(GenreCaption(index), parent);
  b->setObjectName(QLatin1String(IndexedName("chkJSyu", index)));
  b->setFont(PointFont(12));
  Place(b, r);
  return b;
}

// A mode option sits on its frame's top edge, drawn over the frame's line.
QRadioButton* AddModeOption(QWidget* parent, int index, const QString& caption, TwipRect r) {
  QRadioButton* b = AddOption(parent, "optJanru", index, caption, r);
  QFont f = PointFont(14.25);
  f.setBold(true);
  b->setFont(f);
  SetTextColour(b, kPurple);
  // The filled background hides the frame line behind the caption.
  b->setAutoFillBackground(true);
  return b;
}

// Shows a group's selection without echoing it back as the user's choice.
template <std::size_t N>
void ShowGroup(const std::array<QRadioButton*, N>& group, int index, bool enabled) {
  for (QRadioButton* b : group) b->blockSignals(true);
  // An index of -1 or beyond the group checks nothing and leaves any current check as it is.
  if (index >= 0 && index < int(N)) group[index]->setChecked(true);
  for (QRadioButton* b : group) {
    b->blockSignals(false);
    b->setEnabled(enabled);
  }
}

}  // namespace

frmOption::frmOption(AppState& s, Services& sv, ScreenNav& nav) : logic_(s, sv), nav_(nav) {
  setObjectName(QStringLiteral("frmOption"));
  setWindowTitle(QStringLiteral("オプション"));
  // Only title, system menu and close button: no minimise or maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Deleted after closing; frmShow builds a fresh window each time.
  setAttribute(Qt::WA_DeleteOnClose);
  SetFixedClientSize(this, kMainWidthTwips, kMainHeightTwips);
  SetWindowColours(this);
  // Creation order is the tab order: cmdOK first takes the focus.
  cmdOK = AddButton(this, "cmdOK", QStringLiteral("スタート画面へ"), {9720, 7560, 1575, 495});
  CreateHeading();
  CreateGenreFrame();
  CreateNenjiFrame();
  CreateZuhanFrame();
  CreateZoom();
  CreateButtons();
  Connect();
}

void frmOption::CreateHeading() {
  Label1 = AddLabel(this, "Label1", {3600, 240, 5400, 480});
  Label1->setText(QStringLiteral("出題範囲をチェックしてください"));
  Label1->setFont(PointFont(18));
}

void frmOption::CreateGenreFrame() {
  optJanru[0] = AddModeOption(this, 0, QStringLiteral("ジャンル別出題"), {600, 960, 2400, 450});
  // The caption is only spaces; the mode option raised over the frame's top edge shows the text in
  // its place.
  frameJanru =
      AddFrame(this, "frameJanru", QString(41, QLatin1Char(' ')), {360, 1080, 10935, 2415});
  // Raised because it was created before the frame, which would otherwise be drawn over it.
  optJanru[0]->raise();
  SetSpoken(frameJanru, kGenreFrameName);
  for (const GenreColumn& column : kGenreColumns) {
    for (int row = 0; row < column.count; ++row) {
      const int i = column.first + row;
      // Rows are 360 twips apart from 360; e.g. genre 4 is row 1 of the second column, at 2400,
      // 720.
      chkJSyu[i] = AddCheck(frameJanru, i, {column.left, 360 + 360 * row, 2100, 360});
      // The PT column's invalid QColor keeps the default text colour.
      if (column.colour.isValid()) SetTextColour(chkJSyu[i], column.colour);
    }
  }
  frameMSyu = AddFrame(frameJanru, "frameMSyu", QString(), {6840, 600, 3615, 1350});
  SetSpoken(frameMSyu, kScopeFrameName);
  optMSyu[0] =
      AddOption(frameMSyu, "optMSyu", 0, QStringLiteral("全問題からの出題"), {240, 360, 3135, 360});
  optMSyu[1] =
      AddOption(frameMSyu, "optMSyu", 1, QStringLiteral("正解問題を除く"), {240, 840, 3135, 360});
}

void frmOption::CreateNenjiFrame() {
  optJanru[1] = AddModeOption(this, 1, QStringLiteral("年次別出題"), {600, 4590, 1950, 450});
  frameNenji = AddFrame(this, "frameNenji", QString(34, QLatin1Char(' ')), {360, 4680, 6135, 2175});
  optJanru[1]->raise();
  SetSpoken(frameNenji, kNenjiFrameName);
  const QString parts[] = {QStringLiteral("理学療法"), QStringLiteral("作業療法"),
                           QStringLiteral("共通問題")};
  // Button order matches cmdOK_Click's mapping: 0 PT, 1 OT, 2 common.
  for (int i = 0; i < int(optNenji.size()); ++i)
    optNenji[i] = AddOption(frameNenji, "optNenji", i, parts[i], {480, 480 + 480 * i, 1800, 360});
  cmbNenji = new QComboBox(frameNenji);
  cmbNenji->setObjectName(QStringLiteral("cmbNenji"));
  cmbNenji->setEditable(true);
  // The typed text is taken as it stands: no completion, no new list items.
  cmbNenji->setCompleter(nullptr);
  cmbNenji->setInsertPolicy(QComboBox::NoInsert);
  // Items follow NenjiItems' order, so the list index equals NenjiIdx.
  for (const QString& item : NenjiItems()) cmbNenji->addItem(item);
  Place(cmbNenji, {2760, 480, 2415, 360});
  SetSpoken(cmbNenji, kNenjiListName);
  SetSpoken(cmbNenji->lineEdit(), kNenjiListName);  // the field the examination is typed in
}

void frmOption::CreateZuhanFrame() {
  frameZuhan = AddFrame(this, "frameZuhan", QString(), {7200, 4680, 3615, 1350});
  SetSpoken(frameZuhan, kZuhanFrameName);
  optZuhan[0] =
      AddOption(frameZuhan, "optZuhan", 0, QStringLiteral("図ありで出題"), {360, 300, 3015, 360});
  optZuhan[1] =
      AddOption(frameZuhan, "optZuhan", 1, QStringLiteral("図なしで出題"), {360, 810, 3015, 360});
}

void frmOption::CreateZoom() {
  lblZoom = AddLabel(this, "lblZoom", {480, 7140, 1560, 360});
  lblZoom->setText(kZoomName);
  lblZoom->setFont(PointFont(12));
  cmbZoom = new QComboBox(this);
  cmbZoom->setObjectName(QStringLiteral("cmbZoom"));
  // e.g. a step of 100 reads "100 %"; the list index equals the kZoomSteps index cmbZoom_Click
  // expects.
  for (int percent : kZoomSteps) cmbZoom->addItem(QStringLiteral("%1 %").arg(percent));
  Place(cmbZoom, {2160, 7110, 1335, 390});
  lblZoom->setBuddy(cmbZoom);
  SetSpoken(cmbZoom, kZoomName);
  lblZoomNote = AddLabel(this, "lblZoomNote", {3720, 7140, 3840, 360});
  lblZoomNote->setWordWrap(true);
}

void frmOption::CreateButtons() {
  cmdClearChk =
      AddButton(this, "cmdClearChk", QStringLiteral("不出題問題のクリア"), {7560, 6360, 3015, 495});
  cmdHelp = AddButton(this, "cmdHelp", QStringLiteral("ヘルプ"), {7920, 7560, 1575, 495});
}

// Each option array is an exclusive group of its own: left to Qt's automatic
// exclusivity, the two mode options would be grouped with every option of
// the frames below them.
template <std::size_t N>
void frmOption::ConnectGroup(const std::array<QRadioButton*, N>& group,
                             void (OptionLogic::*handler)(int)) {
  // Parented to the window, so it is deleted with it; a QButtonGroup is exclusive by default.
  auto* exclusive = new QButtonGroup(this);
  for (int i = 0; i < int(N); ++i) {
    exclusive->addButton(group[i], i);
    connect(group[i], &QRadioButton::toggled, this, [this, i, handler](bool on) {
      // toggled fires for the button turned off too; only the one turned on reaches the handler,
      // so each choice calls it once.
      if (!on) return;
      (logic_.*handler)(i);
      // Render applies the mode rule's enabled states at once after optJanru changes.
      Render();
    });
  }
}

void frmOption::Connect() {
  ConnectGroup(optJanru, &OptionLogic::optJanru_Click);
  ConnectGroup(optMSyu, &OptionLogic::optMSyu_Click);
  ConnectGroup(optNenji, &OptionLogic::optNenji_Click);
  ConnectGroup(optZuhan, &OptionLogic::optZuhan_Click);
  // No Render for ticks: the box already shows what the view now holds.
  for (int i = 0; i < kGenreCount; ++i)
    connect(chkJSyu[i], &QCheckBox::toggled, this,
            [this, i](bool on) { logic_.chkJSyu_Click(i, on); });
  // editTextChanged reports typing and list choices alike; without Render the caret stays put.
  connect(cmbNenji, &QComboBox::editTextChanged, this,
          [this](const QString& t) { logic_.cmbNenji_Change(t); });
  // activated fires only on the user's choice, not on Render's setCurrentIndex, so no loop arises.
  connect(cmbZoom, &QComboBox::activated, this, [this](int index) {
    logic_.cmbZoom_Click(index);
    Render();
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    logic_.cmdOK_Click();
    // close() leads to closeEvent, which shows the start screen.
    close();
  });
  connect(cmdClearChk, &QPushButton::clicked, this, [this] { logic_.cmdClearChk_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { logic_.cmdHelp_Click(); });
}

frmOption* frmOption::frmShow(AppState& s, Services& sv, ScreenNav& nav) {
  auto* form = new frmOption(s, sv, nav);
  form->move(MainScreenPixels(s));
  form->logic_.Form_Load();
  form->Render();
  form->show();
  form->cmdOK->setFocus();
  return form;
}

void frmOption::Render() {
  const OptionView& v = logic_.View();
  ShowGroup(optJanru, v.janru, true);
  for (int i = 0; i < kGenreCount; ++i) {
    // Each box's signals are blocked only for its own iteration.
    const QSignalBlocker quiet(chkJSyu[i]);
    chkJSyu[i]->setChecked(v.jSyu[i] != GenreFlag::Off);
    chkJSyu[i]->setEnabled(v.janruEnabled);
  }
  ShowGroup(optMSyu, v.mSyu, v.janruEnabled);
  ShowGroup(optNenji, v.nenji, v.nenjiEnabled);
  // Set only when it differs, so that the caret stays where the user types.
  if (cmbNenji->currentText() != v.nenjiText) {
    const QSignalBlocker quiet(cmbNenji);
    cmbNenji->setEditText(v.nenjiText);
  }
  cmbNenji->setEnabled(v.nenjiEnabled);
  ShowGroup(optZuhan, v.zuhan, true);
  // A zoom index of -1 leaves the list with no selection.
  cmbZoom->setCurrentIndex(v.zoom);
  lblZoomNote->setText(v.zoomNote);
  SetSpoken(cmbZoom, kZoomName, v.zoomNote);
}

// Rereads the zoom from AppState when another window changed it.
void frmOption::ZoomChanged() {
  logic_.ShowZoom();
  Render();
}

TwipPos frmOption::Position() const { return PixelsToTwips(pos()); }

// Runs however the window closes, and never refuses: the start screen returns.
void frmOption::closeEvent(QCloseEvent* event) {
  // OK and the close box both arrive here; only OK has first written the view to AppState.
  nav_.Show(logic_.Form_Unload(Position()));
  event->accept();
}

}  // namespace zelq

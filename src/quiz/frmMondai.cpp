#include "quiz/frmMondai.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "quiz/FigureReader.h"
#include "quiz/frmZuhan.h"
#include "widgets/Announcer.h"
#include "widgets/ScreenPicture.h"
#include "widgets/WindowKit.h"

namespace zelq {

namespace {

const QColor kGreen(128, 255, 128);
const QColor kGrey(192, 192, 192);
const char* const kShown = "shown";  // what a pane or picture shows now

QLabel* AddBackdrop(QWidget* parent, const char* name, TwipRect r, const QColor& colour) {
  QLabel* l = AddLabel(parent, name, r);
  SetBackground(l, colour);
  return l;
}

// A read-only pane: reached with Tab or a click, scrolled with the arrow and
// page keys, selectable with the mouse.
QPlainTextEdit* AddPane(QWidget* parent, const char* name, TwipRect r) {
  auto* pane = new QPlainTextEdit(parent);
  pane->setObjectName(QLatin1String(name));
  pane->setReadOnly(true);
  pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  pane->setTabChangesFocus(true);
  pane->setFocusPolicy(Qt::StrongFocus);
  pane->setFont(PointFont(11));
  Place(pane, r);
  return pane;
}

// Texts and pictures are set only when they change: the reader keeps the
// scroll position while answering, and files are not read again.
void ShowText(QPlainTextEdit* pane, const QString& text) {
  if (pane->property(kShown) == QVariant(text)) return;
  pane->setProperty(kShown, text);
  pane->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

bool ShowsAlready(QLabel* img, const QString& file) {
  if (img->property(kShown) == QVariant(file)) return true;
  img->setProperty(kShown, file);
  return false;
}

void ShowPicture(QLabel* img, const QString& file) {
  if (!ShowsAlready(img, file)) SetPicture(img, file);
}

// Figures come from outside the program and are read with care.
void ShowFigure(QLabel* img, const FigureSource& source, const QString& path) {
  if (ShowsAlready(img, path)) return;
  if (path.isEmpty())
    img->clear();
  else
    img->setPixmap(QPixmap::fromImage(ReadFigure(source, path)));
}

// The answer button that a key presses: 1 to 5 on the main row or the
// keypad, with no other modifier, press cmdSelect0 to cmdSelect4; -1 for
// every other key.
int ChoiceOf(const QKeyEvent* key) {
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return -1;
  const int choice = key->key() - Qt::Key_1;
  return choice >= 0 && choice < kChoices ? choice : -1;
}

}  // namespace

frmMondai::frmMondai(AppState& s, Services& sv, ScreenNav& nav)
    : ui_(sv.ui, *this),
      sv_{ui_, sv.api, sv.rnd},
      nav_(nav),
      renderFirstNav_(nav, *this),
      logic_(s, sv_, renderFirstNav_) {
  setObjectName(QStringLiteral("frmMondai"));
  logic_.SetPictureCheck(
      [this](const QString& path) { return IsReadableFigure(logic_.Figures(), path); });
  SetUpMainScreen(this, kGreen);
  CreateQuestionArea();
  CreateAnswerArea();
  CreateBottomRow();
  Connect();
}

void frmMondai::CreateQuestionArea() {
  Label1 = AddLabel(this, "Label1", {360, 180, 1215, 255});
  Label1->setText(QStringLiteral("◆問題文"));
  // The title sits in the frame's top line, leaving the room below to the label.
  Frame1 = AddFrame(this, "Frame1", QStringLiteral("過去の成績"), {7440, 0, 1695, 540});
  SetBackground(Frame1, kGreen);
  Frame1->setFont(PointFont(9));
  lblLSeiseki = AddBackdrop(Frame1, "lblLSeiseki", {600, 225, 855, 255}, kGreen);
  txtMondai = AddPane(this, "txtMondai", {240, 570, 9135, 4560});
  SetSpoken(txtMondai, kQuestionPaneName);
  Label2 = AddLabel(this, "Label2", {360, 5280, 1095, 255});
  Label2->setText(QStringLiteral("◇解説文"));
  txtKaito = AddPane(this, "txtKaito", {240, 5640, 9135, 1815});
  SetSpoken(txtKaito, kExplanationPaneName);
}

void frmMondai::CreateAnswerArea() {
  Label4 = AddBackdrop(this, "Label4", {9720, 480, 1515, 1995}, kGrey);
  for (int i = 0; i < kChoices; ++i) {
    const QByteArray name = "cmdSelect" + QByteArray::number(i);
    cmdSelect[i] = AddButton(this, name.constData(), QString(QChar(0xFF11 + i)),
                             {9825, 585 + 360 * i, 1335, 375});
  }
  cmdHantei = AddButton(this, "cmdHantei", kHanteiJudge, {9825, 2745, 1335, 435});
  imgHantei = AddPicture(this, "imgHantei", QString(), {9720, 3600, 1545, 1545});
  imgMondai = AddPressablePicture(this, "imgMondai", {9720, 5640, 1545, 1545},
                                  [this] { imgMondai_Click(); });
  spkHantei = AddAnnouncer(this, "spkHantei");
}

void frmMondai::CreateBottomRow() {
  Label3 = AddBackdrop(this, "Label3", {480, 7560, 6765, 435}, Qt::black);
  lblKeika = AddBackdrop(this, "lblKeika", {720, 7635, 1395, 315}, Qt::black);
  QPalette white = lblKeika->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  lblKeika->setPalette(white);
  lblKeika->setAlignment(Qt::AlignCenter);
  for (int i = 0; i < kSlots; ++i) {
    const QByteArray name = "cmdResult" + QByteArray::number(i);
    cmdResult[i] = AddButton(this, name.constData(), QString(), {2280 + 480 * i, 7620, 480, 330});
  }
  cmdHelp = AddButton(this, "cmdHelp", QStringLiteral("ヘルプ"), {8400, 7560, 1335, 435});
  cmdStop = AddButton(this, "cmdStop", QStringLiteral("メニュー"), {9960, 7560, 1335, 435});
}

void frmMondai::Connect() {
  for (int i = 0; i < kChoices; ++i)
    connect(cmdSelect[i], &QPushButton::clicked, this, [this, i] {
      logic_.cmdSelect_Click(i);
      Render();
    });
  connect(cmdHantei, &QPushButton::clicked, this, [this] { Hantei(); });
  cmdHantei->installEventFilter(this);
  for (int i = 0; i < kSlots; ++i)
    connect(cmdResult[i], &QPushButton::clicked, this, [this, i] {
      logic_.cmdResult_Click(i);
      Render();
    });
  connect(cmdHelp, &QPushButton::clicked, this, [this] {
    logic_.cmdHelp_Click();
    Render();
  });
  connect(cmdStop, &QPushButton::clicked, this, &QWidget::close);

  // cmdStop first, then in reading order: the question, the answers, the
  // judge button, the figure, the explanation, help and the marks.
  QWidget* previous = cmdStop;
  auto chain = [&previous](QWidget* next) {
    setTabOrder(previous, next);
    previous = next;
  };
  chain(txtMondai);
  for (QPushButton* b : cmdSelect) chain(b);
  chain(cmdHantei);
  chain(imgMondai);
  chain(txtKaito);
  chain(cmdHelp);
  for (QPushButton* b : cmdResult) chain(b);
}

frmMondai* frmMondai::frmShow(AppState& s, Services& sv, ScreenNav& nav) {
  auto* form = new frmMondai(s, sv, nav);
  form->move(MainScreenPixels(s));
  form->guard_.SubClass(form->txtMondai, form->txtKaito);
  form->logic_.frmShow();
  form->Render();
  form->show();
  form->cmdStop->setFocus();
  return form;
}

void frmMondai::Render() {
  const MondaiView& v = logic_.View();
  setWindowTitle(v.caption);
  ShowText(txtMondai, v.txtMondai);
  ShowText(txtKaito, v.txtKaito);
  ShowPicture(imgHantei, v.imgHantei);
  ShowFigure(imgMondai, logic_.Figures(), v.imgMondai);
  ShowPressable(imgMondai, !v.imgMondai.isEmpty());
  if (!v.zuhanOpen) frmZuhan::ZuhanfrmKill(this);
  for (int i = 0; i < kChoices; ++i) cmdSelect[i]->setText(v.cmdSelect[i]);
  cmdHantei->setText(v.cmdHantei);
  lblLSeiseki->setText(v.lblLSeiseki);
  lblKeika->setText(v.lblKeika);
  for (int i = 0; i < kSlots; ++i) cmdResult[i]->setText(v.cmdResult[i]);
  RenderSpoken(v);
}

// A judgement is spoken by the announcer as it happens; the judge button and
// the mark keep it as their description, read when the focus comes to them.
void frmMondai::RenderSpoken(const MondaiView& v) {
  for (int i = 0; i < kChoices; ++i) SetSpoken(cmdSelect[i], AnswerName(i, v.chosen == i + 1));
  SetSpoken(cmdHantei, JudgeButtonName(v.cmdHantei), v.announcement);
  SetSpoken(imgHantei, MarkName(v.mark), v.announcement);
  Announce(spkHantei, v.announcement);
  SetSpoken(imgMondai, ThumbnailName(v.imgMondai));
  for (int i = 0; i < kSlots; ++i) SetSpoken(cmdResult[i], ResultName(i, v.cmdResult[i]));
}

// The judge button ends the drill with "戻る"; otherwise the screen stays.
void frmMondai::Hantei() {
  if (logic_.cmdHantei_Click(Position()) == MondaiAfter::Close)
    close();
  else
    Render();
}

void frmMondai::imgMondai_Click() {
  if (const auto figure = logic_.imgMondai_Click(Position()))
    frmZuhan::frmShow(this, ui_, logic_.Figures(), figure->path, figure->at.left, figure->at.top);
}

TwipPos frmMondai::Position() const { return PixelsToTwips(pos()); }

// Runs however the window closes, and never refuses: the start screen returns.
void frmMondai::closeEvent(QCloseEvent* event) {
  logic_.Form_Unload(Position());
  nav_.Show(Screen::Menu);
  guard_.UnSubClass(txtMondai, txtKaito);
  Render();  // the figure closes last
  event->accept();
}

bool frmMondai::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cmdHantei && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    logic_.cmdHantei_KeyDown(key->key(), ShiftBits(key->modifiers()));
    Render();
  }
  return QWidget::eventFilter(watched, event);
}

// Reaches the screen from whichever control has the focus: the buttons
// leave digits alone, and so do the two panes, which are read-only. A
// digit presses its answer button as a click does; a choice it makes moves
// the focus to the judge button, so that Enter judges, and a held key
// presses once.
void frmMondai::keyPressEvent(QKeyEvent* event) {
  const int choice = ChoiceOf(event);
  if (choice < 0) return QWidget::keyPressEvent(event);
  if (event->isAutoRepeat()) return;
  const bool choosing = logic_.State() == DrillState::Waiting;
  cmdSelect[choice]->click();
  if (choosing) cmdHantei->setFocus(Qt::ShortcutFocusReason);
}

void frmMondai::RenderFirstUi::MsgBox(const QString& text, const QString& title, MsgIcon icon) {
  form_.Render();
  ui_.MsgBox(text, title, icon);
}

bool frmMondai::RenderFirstUi::AskYesNo(const QString& text, const QString& title) {
  form_.Render();
  return ui_.AskYesNo(text, title);
}

void frmMondai::RenderFirstNav::ShowJudgement(int correctAnswers) {
  form_.Render();
  nav_.ShowJudgement(correctAnswers);
}

}  // namespace zelq

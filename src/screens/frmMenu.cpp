/*
 * Builds the start screen's window and routes its buttons and keys to MenuLogic, passing the
 * window's current position in twips. Each result goes through Go, which asks ScreenNav to show
 * the next screen and closes this window once another main screen has opened. closingByProgram_ is
 * set before every close the code itself makes, so closeEvent can tell the user's close box from a
 * hand-over or the end button.
 */
#include "screens/frmMenu.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/Numeric.h"
#include "screens/SpokenNames.h"
#include "widgets/WindowKit.h"

namespace zelq {

frmMenu::frmMenu(AppState& s, Services& sv, ScreenNav& nav) : logic_(s, sv, nav), nav_(nav) {
  setObjectName(QStringLiteral("frmMenu"));
  SetUpMainScreen(this, QColor(128, 255, 128));
  CreateControls();
}

void frmMenu::CreateControls() {
  Image1 =
      AddPicture(this, "Image1", QStringLiteral(":/pictures/title.raw"), {240, 180, 8250, 7800});
  SetSpoken(Image1, kTitleArtName, kTitleArtHelp);
  // Every button shares one left edge and size; only the top differs.
  cmdMondai = AddButton("cmdMondai", QStringLiteral("問題スタート"), 360);
  cmdJikeiCH = AddButton("cmdJikeiCH", QStringLiteral("時系列成績グラフ"), 1200);
  cmdJanruCH = AddButton("cmdJanruCH", QStringLiteral("ジャンル別成績グラフ"), 2040);
  cmdOption = AddButton("cmdOption", QStringLiteral("オプション"), 2880);
  Image2 =
      AddPicture(this, "Image2", QStringLiteral(":/pictures/board.raw"), {8790, 3570, 2400, 2250});
  SetSpoken(Image2, kCountBoardName, kCountBoardHelp);
  lblRstcnt = AddLabel(this, "lblRstcnt", {9120, 4320, 1335, 375});
  lblRstcnt->setAlignment(Qt::AlignCenter);
  lblRstcnt->setStyleSheet(QStringLiteral("background: white; color: rgb(0, 0, 128);"));
  lblRstcnt->setFont(PointFont(18));
  cmdVersion = AddButton("cmdVersion", QStringLiteral("バージョン情報"), 6000);
  cmdHelp = AddButton("cmdHelp", QStringLiteral("ヘルプ"), 6720);
  cmdEnd = AddButton("cmdEnd", QStringLiteral("終了"), 7440);

  // Creation order is the tab order: cmdMondai first takes the focus.
  cmdMondai->installEventFilter(this);
  connect(cmdMondai, &QPushButton::clicked, this,
          [this] { Go(logic_.cmdMondai_Click(Position())); });
  connect(cmdJikeiCH, &QPushButton::clicked, this,
          [this] { Go(logic_.cmdJikeiCH_Click(Position())); });
  connect(cmdJanruCH, &QPushButton::clicked, this,
          [this] { Go(logic_.cmdJanruCH_Click(Position())); });
  connect(cmdOption, &QPushButton::clicked, this,
          [this] { Go(logic_.cmdOption_Click(Position())); });
  connect(cmdVersion, &QPushButton::clicked, this,
          [this] { Go(logic_.cmdVersion_Click(Position())); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { logic_.cmdHelp_Click(); });
  // EndProgram runs first; the flag then makes closeEvent pass 1, so the close does not end the
  // program a second time.
  connect(cmdEnd, &QPushButton::clicked, this, [this] {
    logic_.cmdEnd_Click();
    closingByProgram_ = true;
    close();
  });
}

QPushButton* frmMenu::AddButton(const char* name, const QString& caption, int topTwips) {
  return zelq::AddButton(this, name, caption, {8760, topTwips, 2475, 555});
}

frmMenu* frmMenu::frmShow(AppState& s, Services& sv, ScreenNav& nav) {
  auto* form = new frmMenu(s, sv, nav);
  form->move(MainScreenPixels(s));
  // The logic fills the view before Render copies it, and the window is placed before it shows.
  form->logic_.frmShow();
  form->Render();
  form->show();
  form->cmdMondai->setFocus();
  return form;
}

void frmMenu::Render() {
  const MenuView& v = logic_.View();
  setWindowTitle(v.caption);
  lblRstcnt->setText(v.rstCount);
  lblRstcnt->setVisible(v.rstCountVisible);
  // The spoken name carries the count, e.g. "残り問題数 152問".
  SetSpoken(lblRstcnt, RstCountName(v.rstCount));
}

// Hands over to the next window; the start screen closes only when a main
// screen took its place (a modal dialog returns here with it still open).
void frmMenu::Go(std::optional<Screen> next) {
  // Stays open when the logic returned none, when ScreenNav::Show reports false, or for the
  // version dialog.
  if (!next || !nav_.Show(*next) || *next == Screen::Version) return;
  closingByProgram_ = true;
  close();
}

// pos() is the frame's top-left, converted to twips for the logic.
TwipPos frmMenu::Position() const { return PixelsToTwips(pos()); }

void frmMenu::closeEvent(QCloseEvent* event) {
  // Every close that our own code did not start counts as the user's.
  logic_.Form_QueryUnload(closingByProgram_ ? 1 : 0);
  // Accepted in every case; only the end of the program depends on the flag.
  event->accept();
}

bool frmMenu::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses on cmdMondai are seen; the event is then passed on, so the button still gets
  // the key.
  if (watched == cmdMondai && event->type() == QEvent::KeyPress)
    Go(logic_.cmdMondai_KeyDown(static_cast<QKeyEvent*>(event)->key(),
                                ShiftBits(static_cast<QKeyEvent*>(event)->modifiers()),
                                Position()));
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelq

/*
 * Decides the start screen's actions over the shared AppState, Services and ScreenNav, and keeps a
 * MenuView for the widget to copy. frmShow ends sequential review, rebuilds the set with MakeRst
 * and derives the count label from RstCount. Handlers that lead elsewhere return the next Screen,
 * or none to stay. The two quiz handlers first pass FigureVolumeStep, which writes CdDrive,
 * ZuhanImage and ZuhanPath, and HandOver stores the window position before the screen is returned.
 */
#include "screens/MenuLogic.h"

#include "core/Ui.h"
#include "platform/ApiMod.h"
#include "platform/FigureImage.h"
#include "store/dbMod.h"

namespace zelq {

namespace {

// Prefix of the tag given to StorePosition; HandOver appends a dot and the handler, giving e.g.
// "frmMenu.cmdOption_Click".
const QString kSource = QStringLiteral("frmMenu");
const QString kVolumeLabel = QStringLiteral("ZELQ_EXAM");
const QString kNoVolumeText = QStringLiteral(
    "正しいＣＤ－ＲＯＭをいれるか、\r\nオプションで図版なし出題を選択してください。");
const QString kNoQuestionsText =
    QStringLiteral("出題する問題がありません。\r\nオプションで選択してください。");

}  // namespace

MenuLogic::MenuLogic(AppState& s, Services& sv, ScreenNav& nav) : s_(s), sv_(sv), nav_(nav) {}

void MenuLogic::frmShow() {
  view_.caption = AppTitle;
  s_.SeqMode = ReviewMode::Off;
  MakeRst(s_, sv_.ui);
  // With any other mode or filter the count label is hidden, though its text is still set.
  view_.rstCountVisible =
      s_.JanruMode == DrillMode::ByGenre && s_.MSyuMode == AnsweredFilter::LeaveOutCorrect;
  view_.rstCount = QString::number(s_.RstCount) + QStringLiteral("問");
}

// A mounted volume comes first; without one, the figure image in the program
// folder or else in the data folder stands in for it. Both are looked for
// again at every start, so a volume or image taken away is noticed.
bool MenuLogic::FigureVolumeStep() {
  if (s_.ZuhanMode != FigureMode::WithFigures) return true;
  s_.CdDrive = sv_.api.cdVolumeChk(kVolumeLabel);
  s_.ZuhanImage =
      s_.CdDrive.isEmpty() ? FindFigureImage({s_.AppPath, s_.DataPath}, kVolumeLabel) : QString();
  const QString volume = s_.CdDrive.isEmpty() ? s_.ZuhanImage : s_.CdDrive;
  if (volume.isEmpty()) {
    sv_.ui.Notice(kNoVolumeText);
    return false;
  }
  // The volume is CdDrive or else ZuhanImage, and a slash is added only when missing: "X:" and
  // "X:/" both give "X:/Zuhan/".
  s_.ZuhanPath = volume + (volume.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
                 QStringLiteral("Zuhan/");
  return true;
}

std::optional<Screen> MenuLogic::HandOver(Screen next, TwipPos pos, const char* handler) {
  StorePosition(s_, pos, sv_.ui, kSource + QLatin1Char('.') + QLatin1String(handler));
  return next;
}

std::optional<Screen> MenuLogic::cmdMondai_Click(TwipPos pos) {
  // The volume is checked before the count, so with neither the volume notice is the one shown.
  if (!FigureVolumeStep()) return std::nullopt;
  if (s_.RstCount == 0) {
    sv_.ui.Notice(kNoQuestionsText);
    return std::nullopt;
  }
  return HandOver(Screen::Quiz, pos, "cmdMondai_Click");
}

std::optional<Screen> MenuLogic::cmdMondai_KeyDown(int keyCode, int shift, TwipPos pos) {
  // Any other key or shift state does nothing; no empty-set check stops this review.
  if (keyCode != kReviewChordKey || shift != kChordShift) return std::nullopt;
  if (!FigureVolumeStep()) return std::nullopt;
  s_.SeqMode = ReviewMode::Sequential;
  MakeRst(s_, sv_.ui);
  return HandOver(Screen::SequentialReview, pos, "cmdMondai_KeyDown");
}

std::optional<Screen> MenuLogic::cmdJikeiCH_Click(TwipPos pos) {
  return HandOver(Screen::JikeiChart, pos, "cmdJikeiCH_Click");
}
std::optional<Screen> MenuLogic::cmdJanruCH_Click(TwipPos pos) {
  return HandOver(Screen::JanruChart, pos, "cmdJanruCH_Click");
}
std::optional<Screen> MenuLogic::cmdOption_Click(TwipPos pos) {
  return HandOver(Screen::Options, pos, "cmdOption_Click");
}
std::optional<Screen> MenuLogic::cmdVersion_Click(TwipPos pos) {
  return HandOver(Screen::Version, pos, "cmdVersion_Click");
}

void MenuLogic::cmdHelp_Click() { sv_.api.Helpfile(s_.HtmlPath + QStringLiteral("index.htm")); }

void MenuLogic::cmdEnd_Click() { nav_.EndProgram(); }

void MenuLogic::Form_QueryUnload(int unloadMode) {
  // Other modes, such as the 1 frmMenu passes for its own closes, do nothing, so the end button's
  // EndProgram is not repeated.
  if (unloadMode == 0) nav_.EndProgram();
}

}  // namespace zelq

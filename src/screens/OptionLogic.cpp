/*
 * Keeps the options screen's control values in an OptionView that sits between the stored settings
 * and the widget. Form_Load maps AppState into the view, the change handlers edit only the view,
 * and cmdOK_Click writes the whole view back. The zoom alone goes to AppState at once through
 * ChangeZoom. Form_Unload stores the window position and always names the start screen as the next
 * one.
 */
#include "screens/OptionLogic.h"

#include <algorithm>

#include "core/Ui.h"
#include "core/Zoom.h"
#include "platform/ApiMod.h"
#include "store/dbMod.h"

namespace zelq {

namespace {

const QString kUnload = QStringLiteral("frmOption.Form_Unload");
const QString kHelpPage = QStringLiteral("menu4.htm");
const QString kClearQuestion =
    QStringLiteral("不出題問題をすべてクリアします。\r\nよろしいですか？");

// The option of a group that a stored value selects; -1 (none) when the
// value names no option of the group.
int Choice(int16_t value, int count) { return value >= 0 && value < count ? value : -1; }

}  // namespace

const std::array<QString, kNenjiItems>& NenjiItems() {
  static const std::array<QString, kNenjiItems> items = {
      QStringLiteral("２９回 1994年"), QStringLiteral("３０回 1995年"),
      QStringLiteral("３１回 1996年"), QStringLiteral("３２回 1997年"),
      QStringLiteral("３３回 1998年"), QStringLiteral("３４回 1999年"),
      QStringLiteral("３５回 2000年")};
  return items;
}

OptionLogic::OptionLogic(AppState& s, Services& sv) : s_(s), sv_(sv) {}

void OptionLogic::Form_Load() {
  // Going through optJanru_Click applies the mode rule: a stored mode outside 0..1 becomes -1,
  // which selects neither option and disables both modes' controls.
  optJanru_Click(Choice(FileNumber(s_.JanruMode), 2));
  view_.jSyu = s_.JSyuFlag;
  view_.mSyu = Choice(FileNumber(s_.MSyuMode), 2);
  view_.nenji = Choice(FileNumber(s_.NenjiSyu), 3);
  // A NenjiIdx outside 0..6 leaves the text field empty.
  const int item = Choice(s_.NenjiIdx, kNenjiItems);
  view_.nenjiText = item < 0 ? QString() : NenjiItems()[item];
  view_.zuhan = Choice(FileNumber(s_.ZuhanMode), 2);
  ShowZoom();
}

void OptionLogic::cmbZoom_Click(int index) {
  // An index outside the steps, e.g. -1, changes nothing.
  if (index < 0 || index >= int(kZoomSteps.size())) return;
  ChangeZoom(s_, sv_.ui, kZoomSteps[index]);
  ShowZoom();
}

void OptionLogic::ShowZoom() {
  view_.zoom = ZoomStepIndex(s_.ZoomPercent);
  view_.zoomNote = ZoomNote(s_.ZoomPercent, s_.ZoomShown);
}

void OptionLogic::optJanru_Click(int index) {
  view_.janru = index;
  view_.janruEnabled = index == 0;
  view_.nenjiEnabled = index == 1;
}

void OptionLogic::chkJSyu_Click(int index, bool ticked) {
  // at() throws std::out_of_range for an index outside the genre array.
  view_.jSyu.at(index) = ticked ? GenreFlag::Chosen : GenreFlag::Off;
}
void OptionLogic::optMSyu_Click(int index) { view_.mSyu = index; }
void OptionLogic::optNenji_Click(int index) { view_.nenji = index; }
void OptionLogic::cmbNenji_Change(const QString& text) { view_.nenjiText = text; }
void OptionLogic::optZuhan_Click(int index) { view_.zuhan = index; }

void OptionLogic::cmdOK_Click() {
  // For the two-way groups any index but 0 picks the second value, and for nenji any index but 0
  // or 1 gives Common. So a group left at -1, as Choice gives for an unknown stored value, is
  // saved that way.
  s_.JanruMode = view_.janru == 0 ? DrillMode::ByGenre : DrillMode::ByExamination;
  s_.JSyuFlag = view_.jSyu;
  s_.MSyuMode = view_.mSyu == 0 ? AnsweredFilter::AskAll : AnsweredFilter::LeaveOutCorrect;
  s_.NenjiSyu = view_.nenji == 0   ? ExamPart::Pt
                : view_.nenji == 1 ? ExamPart::Ot
                                   : ExamPart::Common;
  // The text field is editable: only a text equal to a list item counts.
  const auto& items = NenjiItems();
  const auto found = std::find(items.begin(), items.end(), view_.nenjiText);
  // A text matching no item leaves NenjiIdx as it was; e.g. "３１回 1996年" stores 2.
  if (found != items.end()) s_.NenjiIdx = static_cast<int16_t>(found - items.begin());
  s_.ZuhanMode = view_.zuhan == 0 ? FigureMode::WithFigures : FigureMode::WithoutFigures;
}

void OptionLogic::cmdClearChk_Click() {
  if (sv_.ui.AskYesNo(kClearQuestion, kMessageTitle)) RirekiClear(s_, sv_.ui);
}

void OptionLogic::cmdHelp_Click() { sv_.api.Helpfile(s_.HtmlPath + kHelpPage); }

Screen OptionLogic::Form_Unload(TwipPos pos) {
  StorePosition(s_, pos, sv_.ui, kUnload);
  return Screen::Menu;
}

}  // namespace zelq

#pragma once
// The options screen's state and handlers, without widgets. The controls'
// values live here from Form_Load on; AppState changes only on cmdOK.

#include <QString>
#include <array>
#include <cstdint>

#include "core/AppState.h"
#include "core/Placement.h"
#include "core/ScreenNav.h"
#include "core/Services.h"

namespace zelq {

inline constexpr int kNenjiItems = 7;  // examinations 29 to 35

// The list of cmbNenji, index = NenjiIdx.
const std::array<QString, kNenjiItems>& NenjiItems();

// What the controls show. An option index of -1 selects none of its group.
struct OptionView {
  int janru = -1;                             // optJanru: 0 genre mode, 1 examination mode
  std::array<GenreFlag, kGenreCount> jSyu{};  // chkJSyu: the genres ticked
  int mSyu = -1;                              // optMSyu: 0 all questions, 1 not the right ones
  int nenji = -1;                             // optNenji: 0 PT, 1 OT, 2 common
  QString nenjiText;                          // cmbNenji's text field: the examination
  int zuhan = -1;                             // optZuhan: 0 with figures, 1 without
  bool janruEnabled = true;                   // genre mode's chkJSyu(0..12), optMSyu(0..1)
  bool nenjiEnabled = true;                   // examination mode's optNenji(0..2), cmbNenji
  int zoom = -1;                              // cmbZoom: the step of the zoom kept
  QString zoomNote;                           // why the windows are drawn smaller, or ""

  bool operator==(const OptionView&) const = default;
};

class OptionLogic {
 public:
  OptionLogic(AppState& s, Services& sv);

  const OptionView& View() const { return view_; }

  // Fills the controls from AppState; the mode rule runs with the stored mode.
  void Form_Load();

  // The mode rule: the chosen mode's controls enabled, the other's disabled.
  void optJanru_Click(int index);

  // The user's changes to the other controls.
  void chkJSyu_Click(int index, bool ticked);
  void optMSyu_Click(int index);
  void optNenji_Click(int index);
  void cmbNenji_Change(const QString& text);
  void optZuhan_Click(int index);

  // The zoom takes effect at once and is kept at once, apart from the other
  // options: it is the program's, not the next drill's.
  void cmbZoom_Click(int index);
  // Shows the zoom as it is now, after a change from any window.
  void ShowZoom();

  // Takes every control, disabled ones too, into AppState; the window then closes.
  void cmdOK_Click();
  // Asks, and on Yes clears every correct mark; the screen stays open.
  void cmdClearChk_Click();
  void cmdHelp_Click();
  // However the window closes: stores its position; the start screen follows.
  Screen Form_Unload(TwipPos pos);

 private:
  AppState& s_;
  Services& sv_;
  OptionView view_;
};

}  // namespace zelq

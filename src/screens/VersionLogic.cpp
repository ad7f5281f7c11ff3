/*
 * Builds the version dialog's view: the program title, and where it opens as DialogPixels computes
 * it.
 */
#include "screens/VersionLogic.h"

#include "core/Placement.h"
#include "core/Ui.h"

namespace zelq {

VersionView VersionShow(const AppState& s, Ui& ui) {
  VersionView view;
  view.at = DialogPixels(s, kDialogOffset, kDialogOffset, ui, QStringLiteral("frmVersion.frmShow"));
  view.label1 = AppTitle;
  return view;
}

}  // namespace zelq

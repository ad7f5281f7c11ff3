#pragma once
// What the two result charts share as windows: the caption, the help page and
// handing back to the start screen with the shared position stored.

#include <QString>

#include "core/AppState.h"
#include "core/Placement.h"
#include "core/Services.h"

namespace zelq {

class ChartLogic {
 public:
  // `form` names the window in error reports; `helpPage` is its page in HtmlPath.
  ChartLogic(AppState& s, Services& sv, QString form, QString helpPage);
  virtual ~ChartLogic() = default;

  QString Caption() const;
  void cmdHelp_Click();  // the chart's help page
  // Every way of closing: the window's top-left corner becomes the shared place.
  void Form_Unload(TwipPos pos);

 protected:
  // "frmJanruCH.Form_Load" and the like.
  QString Source(const char* procedure) const;

  AppState& s_;
  Services& sv_;

 private:
  QString form_;
  QString helpPage_;
};

}  // namespace zelq

/*
 * Carries the behaviour both charts share apart from their widgets: help opens helpPage_ under
 * HtmlPath through the api, and unloading stores the window's position, reporting errors under the
 * form's name.
 */
#include "charts/ChartLogic.h"

#include <utility>

#include "core/Ui.h"
#include "platform/ApiMod.h"

namespace zelq {

ChartLogic::ChartLogic(AppState& s, Services& sv, QString form, QString helpPage)
    : s_(s), sv_(sv), form_(std::move(form)), helpPage_(std::move(helpPage)) {}

// Both charts show the same program title.
QString ChartLogic::Caption() const { return AppTitle; }

void ChartLogic::cmdHelp_Click() { sv_.api.Helpfile(s_.HtmlPath + helpPage_); }

void ChartLogic::Form_Unload(TwipPos pos) { StorePosition(s_, pos, sv_.ui, Source("Form_Unload")); }

QString ChartLogic::Source(const char* procedure) const {
  return form_ + QLatin1Char('.') + QLatin1String(procedure);
}

}  // namespace zelq

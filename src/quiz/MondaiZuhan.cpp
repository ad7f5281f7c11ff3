// The quiz screen's figures: the thumbnail of the slot on display and the
// enlarged figure that a click on it opens.

#include "core/ErrorReport.h"
#include "quiz/FigureSource.h"
#include "quiz/MondaiLogic.h"

namespace zelq {

// The one rule for both the thumbnail and the enlarged figure: figures on, a
// name that stays inside the figure folder, and a file there. A missing
// figure is no error.
QString MondaiLogic::FigurePath(int slot) const {
  if (s_.ZuhanMode != FigureMode::WithFigures || slot < 0 || slot >= kSlots) return QString();
  return Figures().Find(ZuhanFile[slot]).value_or(QString());
}

FigureSource MondaiLogic::Figures() const { return FigureSource::Of(s_); }

// A file that holds no picture is reported, and the thumbnail keeps what it
// showed.
void MondaiLogic::ZuhanSet(int slot) {
  const QString path = FigurePath(slot);
  if (!path.isEmpty() && readable_ && !readable_(path)) {
    ReportError(sv_.ui, InvalidFigureError(), QStringLiteral("frmMondai.ZuhanSet"));
    return;
  }
  view_.imgMondai = path;
}

// The enlarged figure reads the file itself and reports what it cannot show.
std::optional<FigureWindow> MondaiLogic::imgMondai_Click(TwipPos pos) {
  const QString path = FigurePath(ViewIdx);
  if (path.isEmpty()) return std::nullopt;
  view_.zuhanOpen = true;
  return FigureWindow{path, {pos.left + kZuhanOffsetLeft, pos.top + kZuhanOffsetTop}};
}

void MondaiLogic::ZuhanfrmKill() { view_.zuhanOpen = false; }

}  // namespace zelq

// The quiz screen's figures: the thumbnail of the slot on display and the
// enlarged figure that a click on it opens.

#include "core/ErrorReport.h"
#include "quiz/FigureSource.h"
#include "quiz/MondaiLogic.h"

namespace zelq {

// The one rule for both the thumbnail and the enlarged figure: figures on, a
// name that stays inside the figure folder, a file there, and a picture in
// it that can be shown. A missing figure is no error; a file that holds no
// picture is reported naming `source`.
QString MondaiLogic::FigurePath(int slot, const QString& source) const {
  if (s_.ZuhanMode != FigureMode::WithFigures || slot < 0 || slot >= kSlots) return QString();
  const std::optional<QString> path = Figures().Find(ZuhanFile[slot]);
  if (!path) return QString();
  if (readable_ && !readable_(*path)) {
    ReportError(sv_.ui, {kErrInvalidPicture, QStringLiteral("Invalid picture")}, source);
    return QString();
  }
  return *path;
}

FigureSource MondaiLogic::Figures() const { return FigureSource::Of(s_); }

void MondaiLogic::ZuhanSet(int slot) {
  view_.imgMondai = FigurePath(slot, QStringLiteral("frmMondai.ZuhanSet"));
}

std::optional<FigureWindow> MondaiLogic::imgMondai_Click(TwipPos pos) {
  const QString path = FigurePath(ViewIdx, QStringLiteral("frmMondai.imgMondai_Click"));
  if (path.isEmpty()) return std::nullopt;
  view_.zuhanOpen = true;
  return FigureWindow{path, {pos.left + kZuhanOffsetLeft, pos.top + kZuhanOffsetTop}};
}

void MondaiLogic::ZuhanfrmKill() { view_.zuhanOpen = false; }

}  // namespace zelq

// The quiz screen's figures: the thumbnail of the slot on display and the
// enlarged figure that a click on it opens.

#include "quiz/MondaiLogic.h"

#include <QFileInfo>

namespace zelq {
namespace {

// A figure name comes from the database: anything that could reach outside
// the figure folder is treated as no figure at all.
bool IsPlainFileName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

}  // namespace

// The one rule for both the thumbnail and the enlarged figure: figures on, a
// plain file name, a file of that name in the figure folder, and a picture
// in it that can be shown. A missing figure is no error.
QString MondaiLogic::FigurePath(int slot) const {
  if (s_.ZuhanMode != 0 || slot < 0 || slot >= kSlots || !IsPlainFileName(ZuhanFile[slot]))
    return QString();
  const QString path = s_.ZuhanPath + ZuhanFile[slot];
  if (!QFileInfo(path).isFile() || (readable_ && !readable_(path))) return QString();
  return path;
}

void MondaiLogic::ZuhanSet(int slot) { view_.imgMondai = FigurePath(slot); }

std::optional<FigureWindow> MondaiLogic::imgMondai_Click(TwipPos pos) {
  const QString path = FigurePath(ViewIdx);
  if (path.isEmpty()) return std::nullopt;
  view_.zuhanOpen = true;
  return FigureWindow{path, {pos.left + kZuhanOffsetLeft, pos.top + kZuhanOffsetTop}};
}

void MondaiLogic::ZuhanfrmKill() { view_.zuhanOpen = false; }

}  // namespace zelq

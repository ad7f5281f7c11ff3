#include "quiz/FigureReader.h"

#include <QImageReader>

namespace zelq {

// The size in the file's header is checked before anything is decoded; the
// allocation limit also stops a header that understates what decoding needs.
QImage ReadFigure(const QString& path) {
  QImageReader reader(path);
  reader.setAllocationLimit(kFigureAllocationLimitMb);
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty() || size.width() > kMaxFigureSide ||
      size.height() > kMaxFigureSide)
    return QImage();
  return reader.read();
}

bool IsReadableFigure(const QString& path) { return !ReadFigure(path).isNull(); }

}  // namespace zelq

#include "quiz/FigureReader.h"

#include <QImageReader>

#include "widgets/ScreenPicture.h"

namespace zelq {

namespace {

// The size in the header is checked before anything is decoded; the
// allocation limit also stops a header that understates what decoding needs.
QImage Decode(QImageReader& reader) {
  reader.setAllocationLimit(kFigureAllocationLimitMb);
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty() || size.width() > kMaxFigureSide ||
      size.height() > kMaxFigureSide)
    return QImage();
  return reader.read();
}

}  // namespace

QImage ReadFigure(const FigureSource& source, const QString& path) {
  const std::unique_ptr<QIODevice> device = source.Open(path);
  if (!device) return QImage();
  QImageReader reader(device.get());
  return Decode(reader);
}

QImage ReadFigure(const FigureSource& source, const QString& path, qreal ratio) {
  const QImage picture = ReadFigure(source, path);
  if (picture.isNull() || ratio <= 1) return picture;
  const std::optional<QString> doublePath = source.FindPath(DoublePictureFile(path));
  if (!doublePath) return picture;
  QImage doubled = ReadFigure(source, *doublePath);
  if (doubled.size() != picture.size() * 2) return picture;  // damaged, or another picture's
  doubled.setDevicePixelRatio(kDoublePictureRatio);
  return doubled;
}

QImage ReadFigure(const QString& path) {
  QImageReader reader(path);
  return Decode(reader);
}

bool IsReadableFigure(const FigureSource& source, const QString& path) {
  return !ReadFigure(source, path).isNull();
}

}  // namespace zelq

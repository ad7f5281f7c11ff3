#include "quiz/FigureReader.h"

#include <QImageReader>

#include "widgets/ScreenPicture.h"

namespace zelq {

namespace {

// Qt checks the bytes the decoded picture needs against the allocation
// limit before it allocates them, so no header, true or not, can make a
// figure take more.
QImage Decode(QImageReader& reader) {
  QImageReader::setAllocationLimit(kFigureAllocationLimitMb);
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return QImage();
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

#include "widgets/RawPicture.h"

#include <QtEndian>

namespace zelq {
namespace {

constexpr char kMagic[4] = {'Z', 'Q', 'P', 'X'};
constexpr qsizetype kHeaderSize = 16;

quint32 Number(const QByteArray& bytes, int at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}

}  // namespace

QByteArray RawPictureBytes(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QByteArray bytes(kMagic, sizeof kMagic);
  for (const quint32 n :
       {quint32(rgb.width()), quint32(rgb.height()), quint32(rgb.bytesPerLine())}) {
    char field[4];
    qToLittleEndian(n, field);
    bytes.append(field, sizeof field);
  }
  bytes.append(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes());
  return bytes;
}

QImage RawPicture(const QByteArray& bytes) {
  if (bytes.size() < kHeaderSize || !bytes.startsWith(QByteArray(kMagic, sizeof kMagic)))
    return QImage();
  const quint32 width = Number(bytes, 4);
  const quint32 height = Number(bytes, 8);
  const quint32 line = Number(bytes, 12);
  if (width == 0 || height == 0 || line < width * 4 || line % 4 != 0 ||
      qsizetype(line) * height != bytes.size() - kHeaderSize)
    return QImage();
  return QImage(reinterpret_cast<const uchar*>(bytes.constData()) + kHeaderSize, int(width),
                int(height), int(line), QImage::Format_RGB32);
}

}  // namespace zelq

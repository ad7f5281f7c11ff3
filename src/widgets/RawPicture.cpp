/*
 * Turns a QImage into a flat byte format and back: a four-byte tag saying whether the pixels carry
 * premultiplied alpha, then width, height and bytes per line as little-endian 32-bit numbers, then
 * the rows as QImage holds them. RawPicture checks that header against the data's length, and
 * RawPixmap reads such bytes from a Qt resource.
 */
#include "widgets/RawPicture.h"

#include <QResource>
#include <QtEndian>

namespace zelq {
namespace {

constexpr char kMagic[4] = {'Z', 'Q', 'P', 'X'};       // RGB32
constexpr char kAlphaMagic[4] = {'Z', 'Q', 'P', 'A'};  // ARGB32, premultiplied
constexpr qsizetype kHeaderSize = 16;

quint32 Number(const QByteArray& bytes, int at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}

}  // namespace

QByteArray RawPictureBytes(const QImage& image) {
  const bool alpha = image.hasAlphaChannel();
  const QImage rgb =
      image.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  QByteArray bytes(alpha ? kAlphaMagic : kMagic, sizeof kMagic);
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
  if (bytes.size() < kHeaderSize) return QImage();
  QImage::Format format;
  if (bytes.startsWith(QByteArray(kMagic, sizeof kMagic)))
    format = QImage::Format_RGB32;
  else if (bytes.startsWith(QByteArray(kAlphaMagic, sizeof kAlphaMagic)))
    format = QImage::Format_ARGB32_Premultiplied;
  else
    return QImage();
  const quint32 width = Number(bytes, 4);
  const quint32 height = Number(bytes, 8);
  const quint32 line = Number(bytes, 12);
  // Rows must hold four bytes per pixel, and the header must match the length exactly: 10 × 2
  // pixels with 40 bytes per line need exactly 80 bytes after the 16-byte header.
  if (width == 0 || height == 0 || line < width * 4 || line % 4 != 0 ||
      qsizetype(line) * height != bytes.size() - kHeaderSize)
    return QImage();
  // The image points into `bytes` without copying, so it is valid only while that array lives.
  return QImage(reinterpret_cast<const uchar*>(bytes.constData()) + kHeaderSize, int(width),
                int(height), int(line), format);
}

QPixmap RawPixmap(const QString& path) {
  const QByteArray bytes = QResource(path).uncompressedData();
  const QImage image = RawPicture(bytes);
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);  // copied while `bytes` lives
}

}  // namespace zelq

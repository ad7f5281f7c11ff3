#pragma once
// Pictures kept as raw pixels, so that showing one costs no decoding: the
// start screen's pictures are drawn at build time and compiled in this way.
// The bytes are a 16-byte header ("ZQPX", then width, height and bytes per
// line as little-endian 32-bit numbers) and the lines of an RGB32 image.

#include <QByteArray>
#include <QImage>

namespace zelq {

QByteArray RawPictureBytes(const QImage& image);

// The picture in `bytes`, or a null image when they hold none. The image
// shares the bytes, which must outlive it.
QImage RawPicture(const QByteArray& bytes);

}  // namespace zelq

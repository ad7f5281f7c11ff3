#pragma once
// Pictures kept as raw pixels, so that showing one costs no decoding: the
// start screen's pictures and the program icon are drawn at build time and
// compiled in this way. The bytes are a 16-byte header ("ZQPX", or "ZQPA"
// for a picture with transparency, then width, height and bytes per line as
// little-endian 32-bit numbers) and the lines of an RGB32 image, or of a
// premultiplied ARGB32 one.

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace zelq {

// The picture's pixels, with its transparency if it has any.
QByteArray RawPictureBytes(const QImage& image);

// The picture in `bytes`, or a null image when they hold none. The image
// shares the bytes, which must outlive it.
QImage RawPicture(const QByteArray& bytes);

// The raw picture compiled in at the resource `path`, as a pixmap; a null
// pixmap when there is none.
QPixmap RawPixmap(const QString& path);

}  // namespace zelq

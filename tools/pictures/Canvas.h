#pragma once
// A blank picture for the drawings: its size is given in the picture's own
// pixels, and it holds `scale` device pixels for each of them. A painter on
// it draws in the same coordinates at every scale, only finer.

#include <QImage>
#include <QRect>
#include <QSize>

namespace zelq::pictures {

inline QImage Canvas(QSize size, int scale, QImage::Format format = QImage::Format_RGB32) {
  QImage image(size * scale, format);
  image.setDevicePixelRatio(scale);
  return image;
}

// The whole picture in its own pixels, whatever its scale.
inline QRect Whole(const QImage& image) {
  return QRect(QPoint(), image.deviceIndependentSize().toSize());
}

}  // namespace zelq::pictures

#pragma once
// How far two pictures of one size are apart: for a picture and the one
// drawn at twice its size, brought down to the same size.

#include <QImage>
#include <cstdlib>

namespace zelq::test {

// The mean difference of two pictures of one size, over every channel of
// every pixel, out of 255.
inline double MeanDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * x.width() * x.height());
}

// `doubled` brought down to the size of `single`, and how far that is from it.
inline double DifferenceBroughtDown(const QImage& single, const QImage& doubled) {
  return MeanDifference(
      single, doubled.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace zelq::test

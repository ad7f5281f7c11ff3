#pragma once
// The figures of the sample questions: schematic line drawings, each under
// the file name that a question's [JPG] field gives, 400-600 x 300-480 pixels,
// drawn with `scale` device pixels for each of them (2: at twice the size).

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace zelq::pictures {

std::vector<std::pair<QString, QImage>> FigurePictures(int scale);

}  // namespace zelq::pictures

#pragma once
// The program icon: a rounded green square with "PT・OT" and a check mark.

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace zelq::pictures {

// The icon drawn at `size` x `size` pixels, transparent around the square.
QImage ProgramIcon(int size);

// "zelq.png" (256 x 256) and "zelq-48.png" (48 x 48).
std::vector<std::pair<QString, QImage>> IconPictures();

}  // namespace zelq::pictures

#pragma once
// The start screen's pictures: the title artwork and the board behind the
// count of remaining questions.

#include <QImage>

namespace zelq::pictures {

// Sizes in the pictures' own pixels; `scale` device pixels draw each one.
QImage TitleArtwork(int scale = 1);  // 550 x 520
QImage CountBoard(int scale = 1);    // 160 x 150, white field at (14, 44) 105 x 37

}  // namespace zelq::pictures

#pragma once
// The start screen's pictures: the title artwork and the board behind the
// count of remaining questions.

#include <QImage>

namespace zelq::pictures {

QImage TitleArtwork();  // 550 x 520
QImage CountBoard();    // 160 x 150, white field at (14, 44) 105 x 37

}  // namespace zelq::pictures

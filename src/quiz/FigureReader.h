#pragma once
// Reading a figure from the figure volume or its image. The files come from
// outside the program: one that is damaged, no picture, or so large that
// decoding it would take an unreasonable amount of memory reads as no
// picture at all.

#include <QImage>
#include <QString>

#include "quiz/FigureSource.h"

namespace zelq {

// The most memory one decoded figure may take, in MiB: 64 million pixels in
// colour, ample for any figure, whatever its shape; a file whose picture
// would take more (a decompression bomb) is refused before it is decoded.
inline constexpr int kFigureAllocationLimitMb = 256;

// The picture at `path` in `source`, or a null image when it cannot be shown.
QImage ReadFigure(const FigureSource& source, const QString& path);
// The picture at `path` for a window of `ratio` device pixels a pixel: above
// 1, the one drawn at twice its size beside it (DoublePictureFile) with that
// ratio, when `source` holds it, it reads and it is exactly twice the
// picture's size; otherwise the picture itself. Either way it covers the
// picture's size on the screen. Null when the picture cannot be read.
QImage ReadFigure(const FigureSource& source, const QString& path, qreal ratio);
// The picture in the file `path` on disk.
QImage ReadFigure(const QString& path);

// The quiz logic's picture check: true when ReadFigure gives a picture.
bool IsReadableFigure(const FigureSource& source, const QString& path);

}  // namespace zelq

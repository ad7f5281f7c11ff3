#pragma once
// Reading a figure file from the figure volume. The files come from outside
// the program: one that is damaged, no picture, or so large that decoding it
// would take an unreasonable amount of memory reads as no picture at all.

#include <QImage>
#include <QString>

namespace zelq {

inline constexpr int kMaxFigureSide = 8000;  // pixels, either way
inline constexpr int kFigureAllocationLimitMb = 256;

// The picture in `path`, or a null image when it cannot be shown.
QImage ReadFigure(const QString& path);

// The quiz logic's picture check: true when ReadFigure gives a picture.
bool IsReadableFigure(const QString& path);

}  // namespace zelq

#pragma once
// Paints a chart's plot once onto a picture that its control keeps showing.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QTransform>

#include "charts/ChartPlot.h"

namespace zelq {

// Maps the plot's user coordinates onto a picture of `pixels`.
QTransform UserTransform(const UserScale& scale, QSize pixels);

// The picture: `background` everywhere, then the items in order, without
// antialiasing for lines and boxes; lines keep their width in pixels under
// the transform, and text is written in `font`. `ratio` device pixels draw
// each of the picture's pixels, for a screen scaled by that ratio.
QImage PaintPlot(const Plot& plot, QSize pixels, const QColor& background, const QFont& font = {},
                 qreal ratio = 1);

}  // namespace zelq

#pragma once
// The backgrounds of the two result charts, 730 x 500 each: title, keys and
// notes around the room where the chart window puts its white plot box.

#include <QImage>
#include <QRect>
#include <QString>
#include <utility>
#include <vector>

namespace zelq::pictures {

inline constexpr QSize kChartPictureSize{730, 500};

// The plot box picCH on the picture, in its pixels: the box's place in
// twips, less the picture's left edge in the window (285 twips), over 15.
inline constexpr QRect kJanruPlotRoom{213, 152, 470, 333};
inline constexpr QRect kJikeiPlotRoom{205, 136, 482, 358};

// `scale` device pixels draw each of the picture's own pixels.
QImage JanruChartBackground(int scale = 1);  // "janruch.png": correct rate by genre
QImage JikeiChartBackground(int scale = 1);  // "jikeich.png": correct rate over time

// Both backgrounds with their file names, drawn at `scale`.
std::vector<std::pair<QString, QImage>> ChartPictures(int scale = 1);

}  // namespace zelq::pictures

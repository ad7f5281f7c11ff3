#pragma once
// What a chart draws, as plain data: filled boxes, lines and text in the
// plot's own user coordinates. The chart windows paint it once, when they load.

#include <QString>
#include <variant>
#include <vector>

namespace zelq {

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kAverageBlue{0, 0, 255};
inline constexpr Rgb kBandUnder60{255, 128, 128};
inline constexpr Rgb kBand60{255, 255, 0};
inline constexpr Rgb kBand70{0, 255, 0};
inline constexpr Rgb kBand80{0, 255, 255};

// User coordinates at the edges of a picture box: x at the left and right
// edges, y at the top and bottom edges (the plots count y upwards).
struct UserScale {
  double left, top, right, bottom;
};

// Both plots: x -1..39 across, y 0 (bottom) .. 100 (top), a percentage.
inline constexpr UserScale kPercentScale{-1, 100, 39, 0};

struct UserPoint {
  double x = 0, y = 0;
  friend bool operator==(const UserPoint&, const UserPoint&) = default;
};

// A line `width` pixels wide.
struct PlotLine {
  UserPoint from, to;
  Rgb colour;
  int width = 1;
  friend bool operator==(const PlotLine&, const PlotLine&) = default;
};

// A box between two corners, outline and fill in one colour.
struct PlotBox {
  UserPoint from, to;
  Rgb colour;
  friend bool operator==(const PlotBox&, const PlotBox&) = default;
};

// Black text whose top-left corner sits at `at`.
struct PlotText {
  UserPoint at;
  QString text;
  friend bool operator==(const PlotText&, const PlotText&) = default;
};

using PlotItem = std::variant<PlotLine, PlotBox, PlotText>;

// The items in drawing order: later ones cover earlier ones.
struct Plot {
  UserScale scale{kPercentScale};
  std::vector<PlotItem> items;
};

// The evaluation band of a rate in percent.
Rgb BandColour(int rate);

// The grid of both plots: black lines 1 pixel wide across the whole plot at
// 10, 20 .. 90 percent; the frame marks 0 and 100.
void AddGrid(Plot& plot);

// The scale captions beside the grid lines: "0%" .. "100%" for index 0..10.
QString PercentCaption(int index);

}  // namespace zelq

/*
 * Each PrintTo writes one value to the stream it is given. The line, box and text printers write a
 * word for the kind of item and reuse the point and colour printers, so a line prints as line (1,
 * 2)-(3, 4) 2px RGB(0, 0, 0).
 */
#pragma once
// Lets GoogleTest show plot items as text in failure messages.

#include <ostream>

#include "charts/ChartPlot.h"
#include "platform/QStringPrinter.h"

namespace zelq {

inline void PrintTo(const Rgb& c, std::ostream* out) {
  *out << "RGB(" << c.r << ", " << c.g << ", " << c.b << ")";
}
inline void PrintTo(const UserPoint& p, std::ostream* out) {
  *out << "(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(const PlotLine& l, std::ostream* out) {
  *out << "line ";
  PrintTo(l.from, out);
  *out << "-";
  PrintTo(l.to, out);
  *out << " " << l.width << "px ";
  PrintTo(l.colour, out);
}
inline void PrintTo(const PlotBox& b, std::ostream* out) {
  *out << "box ";
  PrintTo(b.from, out);
  *out << "-";
  PrintTo(b.to, out);
  *out << " ";
  PrintTo(b.colour, out);
}
// The text is converted to UTF-8 with toStdString and put inside double quotes, so empty text
// still shows as a pair of quotes.
inline void PrintTo(const PlotText& t, std::ostream* out) {
  *out << "text ";
  PrintTo(t.at, out);
  *out << " \"" << t.text.toStdString() << "\"";
}

}  // namespace zelq

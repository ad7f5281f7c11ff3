#pragma once
// The drawing kit of the question figures: a white sheet, labels and answer
// letters, arrows, brackets, smooth outlines and graph axes, so that every
// figure speaks the same plain schematic language.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace zelq::pictures::figure {

using FigureList = std::vector<std::pair<QString, QImage>>;

inline const QColor kInk(25, 25, 25);
inline const QColor kRed(205, 40, 40);
inline const QColor kBlue(35, 85, 190);
inline const QColor kGreen(30, 130, 70);
inline const QColor kGrey(130, 130, 130);
inline const QColor kShade(205, 205, 205);
inline const QColor kSkin(252, 232, 212);
inline const QColor kBone(246, 240, 222);

// A white picture of width x height pixels being drawn, with `scale` device
// pixels for each (Canvas.h): the drawing code is the same at every scale.
// Finish() ends the painting and hands it over.
class Sheet {
 public:
  Sheet(int width, int height, int scale);
  QPainter& p() { return painter_; }
  QImage Finish();

 private:
  QImage image_;
  QPainter painter_;
};

QFont Gothic(int pixels, bool bold = false);
QPen Pen(const QColor& colour = kInk, double width = 2, Qt::PenStyle style = Qt::SolidLine);

// Text placed by `align` around `at` (centred by default).
void Text(QPainter& p, QPointF at, const QString& text, int pixels = 16,
          Qt::Alignment align = Qt::AlignCenter, const QColor& colour = kInk);
// The two direction words of a figure (前/後, 背側/掌側, ...) at their places.
void Sides(QPainter& p, QPointF first, const QString& a, QPointF second, const QString& b,
           int pixels = 18);
// An answer letter (A-E), bold, centred on `at`, with a white halo so that it
// stays readable over lines and fills.
void Letter(QPainter& p, QPointF at, const QString& letter, const QColor& colour = kInk);
// Letters A, B, C, ... in turn at the given places.
void Letters(QPainter& p, std::initializer_list<QPointF> places);
// A thin leader line from the structure at `from` to its letter at `at`.
void Leader(QPainter& p, QPointF from, QPointF at, const QString& letter);
// A straight line from `from` through `to`, running on `past` pixels beyond
// `to`, with `letter` just past that end.
void LabelledLine(QPainter& p, QPointF from, QPointF to, const QString& letter, const QPen& pen,
                  double past = 0);
// A small filled dot marking a landmark.
void Dot(QPainter& p, QPointF at, double radius = 4, const QColor& colour = kInk);

// A straight arrow with its head at `to`; with `both` heads at either end.
void Arrow(QPainter& p, QPointF from, QPointF to, const QPen& pen = Pen(), bool both = false);
// A curved arrow along the cubic from `from` to `to`; heads follow the curve.
void CurveArrow(QPainter& p, QPointF from, QPointF c1, QPointF c2, QPointF to,
                const QPen& pen = Pen(), bool both = false);
// A square bracket from `a` to `b` whose ends bend by `tick` pixels
// (perpendicular, to the left of a->b on screen for a positive tick), with
// `letter` on the back of the bracket, `gap` pixels away from it.
void Bracket(QPainter& p, QPointF a, QPointF b, double tick, const QString& letter,
             double gap = 14);
// A stroke-cut zig-zag fracture or boundary line from `a` to `b`.
QPainterPath ZigZag(QPointF a, QPointF b, int teeth, double depth);

// A smooth curve through `points` (Catmull-Rom), closed or open.
QPainterPath Smooth(const std::vector<QPointF>& points, bool closed);
// The outline of a limb-like band of `width` along the polyline `spine`.
QPainterPath Band(const std::vector<QPointF>& spine, double width);
QPainterPath Oval(QPointF centre, double rx, double ry);
QPainterPath Rounded(const QRectF& box, double radius);
// Fills `shape` with `fill` and outlines it with `pen`.
void Shape(QPainter& p, const QPainterPath& shape, const QBrush& fill, const QPen& pen = Pen());
// An arc about `centre` from screen angle `from` to `to` (degrees, clockwise
// from the +x axis as the screen's y points down).
QPainterPath Arc(QPointF centre, double radius, double from, double to);
// The unit vector at screen angle `degrees`.
QPointF Heading(double degrees);
// `point` turned by `degrees` (clockwise on screen) about `centre`.
QPointF Turn(QPointF point, QPointF centre, double degrees);

// A graph: values x0..x1 and y0..y1 mapped into the pixel rectangle `area`.
struct Plot {
  QRectF area;
  double x0, x1, y0, y1;
  QPointF At(double x, double y) const;
  QPainterPath Curve(const std::function<double(double)>& f, double from, double to,
                     int steps = 240) const;
};
// The two axes with arrow heads; the y title sits above the y axis, the x
// title below the end of the x axis.
void Axes(QPainter& p, const Plot& plot, const QString& xTitle, const QString& yTitle);
void XTick(QPainter& p, const Plot& plot, double x, const QString& text);
void YTick(QPainter& p, const Plot& plot, double y, const QString& text);

}  // namespace zelq::pictures::figure

/*
 * Shared drawing helpers for the figure sheets. A Sheet owns an image and a painter bound to it:
 * figures draw through p() and take the image with Finish() once drawing is done. The shape
 * helpers (Smooth, Band, Oval, Rounded, Arc, ZigZag) return QPainterPath values, which Shape fills
 * and strokes. Arrow, CurveArrow and Bracket draw their ends with one private arrowhead routine.
 * Plot maps data values to pixels for Axes, XTick, YTick and sampled curves. Text leaves its font
 * and pen set on the painter, so a caller must set its own pen again after calling it.
 */
#include "pictures/FigureKit.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "pictures/Canvas.h"

namespace zelq::pictures::figure {

// The image is filled white before the painter begins, so every figure starts from a white
// background.
Sheet::Sheet(int width, int height, int scale) : image_(Canvas({width, height}, scale)) {
  image_.fill(Qt::white);
  painter_.begin(&image_);
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
}

// Ending the painter flushes its work and releases the image, so Finish must follow the last
// drawing call and the painter cannot draw again afterwards.
QImage Sheet::Finish() {
  painter_.end();
  return image_;
}

// The size is set in pixels, not points, so labels keep the same size relative to the sheet's
// coordinates.
QFont Gothic(int pixels, bool bold) {
  QFont f(QStringLiteral("IPAPGothic"), -1, bold ? QFont::Bold : QFont::Normal);
  f.setPixelSize(pixels);
  return f;
}

QPen Pen(const QColor& colour, double width, Qt::PenStyle style) {
  return QPen(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
}

// By default the text is centred on `at`. Each alignment flag moves the measured box so that edge
// sits on `at`. For example, AlignLeft | AlignVCenter puts the left edge at at.x() and keeps the
// text vertically centred.
void Text(QPainter& p, QPointF at, const QString& text, int pixels, Qt::Alignment align,
          const QColor& colour) {
  const QFont font = Gothic(pixels);
  const QSizeF size = QFontMetricsF(font).size(0, text);
  QRectF box(at - QPointF(size.width() / 2, size.height() / 2), size);
  if (align & Qt::AlignLeft) box.moveLeft(at.x());
  if (align & Qt::AlignRight) box.moveRight(at.x());
  if (align & Qt::AlignTop) box.moveTop(at.y());
  if (align & Qt::AlignBottom) box.moveBottom(at.y());
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, text);
}

void Sides(QPainter& p, QPointF first, const QString& a, QPointF second, const QString& b,
           int pixels) {
  Text(p, first, a, pixels);
  Text(p, second, b, pixels);
}

// The glyph is centred by its tight ink bounds rather than its line box, so capitals sit visually
// on `at`. A 5-pixel white outline is drawn first and the fill second, keeping the letter readable
// over lines. save/restore leaves the caller's pen and brush unchanged.
void Letter(QPainter& p, QPointF at, const QString& letter, const QColor& colour) {
  const QFont font = Gothic(21, true);
  const QRectF ink = QFontMetricsF(font).tightBoundingRect(letter);
  QPainterPath glyph;
  glyph.addText(at - ink.center(), font, letter);
  p.save();
  p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(glyph);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(glyph);
  p.restore();
}

// Letters run A, B, C… in the order of `places`.
void Letters(QPainter& p, std::initializer_list<QPointF> places) {
  char letter = 'A';
  for (QPointF at : places) Letter(p, at, QString(QChar::fromLatin1(letter++)));
}

void Leader(QPainter& p, QPointF from, QPointF at, const QString& letter) {
  const QLineF line(at, from);
  p.setPen(Pen(kInk, 1.2));
  // The line runs from the letter toward `from`, and the stroke starts 13 px from the letter, but
  // never more than 90 % of the way, so there is a gap. max(length, 1) keeps the division finite
  // when the two points coincide.
  p.drawLine(line.pointAt(std::min(0.9, 13 / std::max(line.length(), 1.0))), from);
  Dot(p, from, 2.2);
  Letter(p, at, letter);
}

void LabelledLine(QPainter& p, QPointF from, QPointF to, const QString& letter, const QPen& pen,
                  double past) {
  const QLineF line(from, to);
  const QPointF unit = (to - from) / line.length();
  p.setPen(pen);
  // The stroke overshoots `to` by `past` pixels, and the letter sits 14 px beyond the stroke's
  // end.
  p.drawLine(from, to + past * unit);
  Letter(p, to + (past + 14) * unit, letter);
}

void Dot(QPainter& p, QPointF at, double radius, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(at, radius, radius);
}

namespace {

void ArrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& colour, double size) {
  const QLineF back(tip, from);
  // `angle` points from the tip back along the shaft. The two barbs lie 0.4 rad on either side of
  // it and are `size` long.
  const double angle = std::atan2(back.dy(), back.dx());
  const QPointF left = tip + size * QPointF(std::cos(angle + 0.4), std::sin(angle + 0.4));
  const QPointF right = tip + size * QPointF(std::cos(angle - 0.4), std::sin(angle - 0.4));
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(QPolygonF({tip, left, right}));
}

}  // namespace

void Arrow(QPainter& p, QPointF from, QPointF to, const QPen& pen, bool both) {
  // Head size grows with pen width: a 2-px pen gives 6 + 4.4 = 10.4 px.
  const double size = 6 + 2.2 * pen.widthF();
  const QLineF line(from, to);
  // The shaft is trimmed back by 0.8 of the head size so its round cap does not poke past the tip.
  // For a 100-px line with a 2-px pen, cut = 8.32 / 100 = 0.083. The 0.45 cap keeps a short stroke
  // between the two heads.
  const double cut = std::min(0.45, size * 0.8 / std::max(line.length(), 1.0));
  p.setPen(pen);
  p.drawLine(both ? line.pointAt(cut) : from, line.pointAt(1 - cut));
  ArrowHead(p, to, from, pen.color(), size);
  if (both) ArrowHead(p, from, to, pen.color(), size);
}

void CurveArrow(QPainter& p, QPointF from, QPointF c1, QPointF c2, QPointF to, const QPen& pen,
                bool both) {
  QPainterPath path(from);
  path.cubicTo(c1, c2, to);
  const double size = 6 + 2.2 * pen.widthF();
  // Trimming works as a fraction of the curve's length, capped at 20 %. The curve is redrawn as 60
  // straight pieces between the trimmed ends. Each head is aimed from a point 2·cut along the
  // curve, which approximates the curve's direction near that end.
  const double cut = std::min(0.2, size * 0.7 / std::max(path.length(), 1.0));
  const double start = both ? cut : 0;
  QPainterPath trimmed(path.pointAtPercent(start));
  for (int i = 1; i <= 60; ++i)
    trimmed.lineTo(path.pointAtPercent(start + (1 - cut - start) * i / 60));
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(trimmed);
  ArrowHead(p, to, path.pointAtPercent(1 - 2 * cut), pen.color(), size);
  if (both) ArrowHead(p, from, path.pointAtPercent(2 * cut), pen.color(), size);
}

void Bracket(QPainter& p, QPointF a, QPointF b, double tick, const QString& letter, double gap) {
  const QLineF line(a, b);
  // `normal` is the line turned a quarter turn; for a left-to-right line it points up on screen.
  // The end ticks go `tick` along it, and the letter is placed `gap` away on the side opposite the
  // ticks.
  const QPointF normal = QPointF(line.dy(), -line.dx()) / line.length();
  p.setPen(Pen(kInk, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({a + tick * normal, a, b, b + tick * normal}));
  Letter(p, line.center() - (tick > 0 ? gap : -gap) * normal, letter);
}

QPainterPath ZigZag(QPointF a, QPointF b, int teeth, double depth) {
  const QLineF line(a, b);
  const QPointF normal = QPointF(line.dy(), -line.dx()) / line.length();
  QPainterPath path(a);
  // The segment is split into 2·teeth steps. Odd interior points are pushed +depth and even ones
  // −depth, while both ends stay on the line; three teeth give five offset points.
  for (int i = 1; i < 2 * teeth; ++i)
    path.lineTo(line.pointAt(double(i) / (2 * teeth)) + (i % 2 ? depth : -depth) * normal);
  path.lineTo(b);
  return path;
}

// The curve passes through every point. Each control point adds one sixth of the difference
// between the neighbouring points. Closed paths wrap indices around the list, and open paths clamp
// them, so an end segment uses the endpoint itself as its missing neighbour. `points` must not be
// empty.
QPainterPath Smooth(const std::vector<QPointF>& points, bool closed) {
  const int n = int(points.size());
  auto at = [&](int i) {
    if (closed) return points[size_t((i % n + n) % n)];
    return points[size_t(std::clamp(i, 0, n - 1))];
  };
  QPainterPath path(points.front());
  for (int i = 0; i < (closed ? n : n - 1); ++i) {
    const QPointF c1 = at(i) + (at(i + 1) - at(i - 1)) / 6;
    const QPointF c2 = at(i + 1) - (at(i + 2) - at(i)) / 6;
    path.cubicTo(c1, c2, at(i + 1));
  }
  if (closed) path.closeSubpath();
  return path;
}

QPainterPath Band(const std::vector<QPointF>& spine, double width) {
  QPainterPath line(spine.front());
  for (size_t i = 1; i < spine.size(); ++i) line.lineTo(spine[i]);
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  // The spine is stroked into an outline with round caps and joins. simplified() merges
  // self-overlaps so a filled band shows no seams. The spine must not be empty.
  return stroker.createStroke(line).simplified();
}

QPainterPath Oval(QPointF centre, double rx, double ry) {
  QPainterPath oval;
  oval.addEllipse(centre, rx, ry);
  return oval;
}

QPainterPath Rounded(const QRectF& box, double radius) {
  QPainterPath rounded;
  rounded.addRoundedRect(box, radius, radius);
  return rounded;
}

void Shape(QPainter& p, const QPainterPath& shape, const QBrush& fill, const QPen& pen) {
  p.setPen(pen);
  p.setBrush(fill);
  p.drawPath(shape);
}

QPainterPath Arc(QPointF centre, double radius, double from, double to) {
  QPainterPath arc(centre + radius * Heading(from));
  // The arc is built from 48 straight pieces. Because y grows downward, increasing angles turn
  // clockwise on screen.
  for (int i = 1; i <= 48; ++i) arc.lineTo(centre + radius * Heading(from + (to - from) * i / 48));
  return arc;
}

// With y pointing down, 90 degrees is straight down and −90 is straight up.
QPointF Heading(double degrees) {
  const double r = degrees * std::numbers::pi / 180;
  return {std::cos(r), std::sin(r)};
}

QPointF Turn(QPointF point, QPointF centre, double degrees) {
  return QTransform()
      .translate(centre.x(), centre.y())
      .rotate(degrees)
      .translate(-centre.x(), -centre.y())
      .map(point);
}

// y is flipped: y0 maps to the area's bottom and y1 to its top. In the range 0–1.1 on an area from
// 60 to 310, y = 0.55 lands at 310 − 0.5·250 = 185.
QPointF Plot::At(double x, double y) const {
  return {area.left() + (x - x0) / (x1 - x0) * area.width(),
          area.bottom() - (y - y0) / (y1 - y0) * area.height()};
}

QPainterPath Plot::Curve(const std::function<double(double)>& f, double from, double to,
                         int steps) const {
  // The curve samples steps + 1 evenly spaced x values from `from` to `to` and joins them with
  // straight lines.
  QPainterPath path(At(from, f(from)));
  for (int i = 1; i <= steps; ++i) {
    const double x = from + (to - from) * i / steps;
    path.lineTo(At(x, f(x)));
  }
  return path;
}

void Axes(QPainter& p, const Plot& plot, const QString& xTitle, const QString& yTitle) {
  const QPointF origin = plot.At(plot.x0, plot.y0);
  // Both axes start at the data origin (x0, y0) and reach 22 px past the plot area.
  const QPointF xEnd(plot.area.right() + 22, origin.y());
  const QPointF yEnd(origin.x(), plot.area.top() - 22);
  Arrow(p, origin, xEnd, Pen(kInk, 1.8));
  Arrow(p, origin, yEnd, Pen(kInk, 1.8));
  // The x title is right-aligned to the x arrow's tip, 38 px below it. The y title starts 4 px
  // right of the y axis, 14 px above its tip.
  Text(p, xEnd + QPointF(0, 38), xTitle, 16, Qt::AlignRight | Qt::AlignVCenter);
  Text(p, yEnd - QPointF(-4, 14), yTitle, 16, Qt::AlignLeft | Qt::AlignVCenter);
}

void XTick(QPainter& p, const Plot& plot, double x, const QString& text) {
  const QPointF at = plot.At(x, plot.y0);
  p.setPen(Pen(kInk, 1.4));
  // The tick hangs 5 px below the y0 line, and its label is centred 15 px below that line.
  p.drawLine(at, at + QPointF(0, 5));
  Text(p, at + QPointF(0, 15), text, 14);
}

void YTick(QPainter& p, const Plot& plot, double y, const QString& text) {
  const QPointF at = plot.At(plot.x0, y);
  p.setPen(Pen(kInk, 1.4));
  p.drawLine(at, at - QPointF(5, 0));
  // The label's right edge sits 9 px left of the axis, 4 px clear of the 5-px tick.
  Text(p, at - QPointF(9, 0), text, 14, Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace zelq::pictures::figure

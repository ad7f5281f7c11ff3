/*
 * Draws the quiz screen's pictures with QPainter in the pictures' own pixels. Each of the three
 * marks starts from MarkCanvas, a 103-pixel square filled with a radial glow, then turns on
 * antialiasing and paints its shapes at fixed coordinates with the helpers Face, ThoughtBubble,
 * Sparkle and Caption, which draw into the painter they are given. QuizPictures lists the marks
 * under their file names, then the banners from JudgementBanner.
 */
#include "pictures/QuizPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "pictures/Canvas.h"

namespace zelq::pictures {

namespace {

constexpr int kMarkSize = 103;

QFont Gothic(int pixels, bool bold = true) {
  QFont f(QStringLiteral("IPAPGothic"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// A square picture with a soft glow from the centre: `inner` fades to `outer`.
QImage MarkCanvas(const QColor& inner, const QColor& outer, int scale) {
  QImage img = Canvas({kMarkSize, kMarkSize}, scale);
  QPainter p(&img);
  // The centre is horizontally centred (103 / 2 = 51.5) and a little high. Radius 70 covers the
  // top corners (about 68 away) but not the bottom ones (about 78), which are padded with `outer`.
  QRadialGradient g(QPointF(51.5, 45), 70);
  g.setColorAt(0.0, inner);
  g.setColorAt(1.0, outer);
  p.fillRect(Whole(img), g);
  return img;
}

// A four-pointed twinkle.
void Sparkle(QPainter& p, QPointF c, double r, const QColor& colour) {
  // Every curve uses the centre as its control point, so the sides bow inward between the four
  // tips, each `r` from `c`.
  QPainterPath path;
  path.moveTo(c + QPointF(0, -r));
  path.quadTo(c, c + QPointF(r, 0));
  path.quadTo(c, c + QPointF(0, r));
  path.quadTo(c, c + QPointF(-r, 0));
  path.quadTo(c, c + QPointF(0, -r));
  p.fillPath(path, colour);
}

// A pill-shaped caption along the bottom edge.
void Caption(QPainter& p, const QString& text, const QColor& fill, const QColor& ink) {
  // The pill spans x 14 to 89 and y 79 to 99. Its corner radius of 10 is half its height, so both
  // ends are semicircles.
  const QRectF pill(14, 79, kMarkSize - 28, 20);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(pill, 10, 10);
  p.setPen(ink);
  p.setFont(Gothic(15));
  p.drawText(pill, Qt::AlignCenter, text);
}

// A round face looking up at its thought, curious rather than worried.
void Face(QPainter& p, QPointF c, double r) {
  const QColor ink(120, 80, 20);
  p.setPen(QPen(ink, 2.5));
  p.setBrush(QColor(255, 214, 90));
  p.drawEllipse(c, r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 150, 130, 150));
  p.drawEllipse(c + QPointF(-16, 8), 5, 3);
  p.drawEllipse(c + QPointF(16, 8), 5, 3);
  // Each pupil gets a white highlight up and to the right of it.
  for (double x : {-9.0, 9.0}) {
    p.setBrush(ink);
    p.drawEllipse(c + QPointF(x, -3), 3.2, 4.5);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(x + 1.2, -5), 1.2, 1.2);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
  // Arc angles are in sixteenths of a degree. 20 to 160 degrees is the top of the ellipse, so the
  // brows arch upward, while 200 to 340 gives the smile its lower curve.
  p.drawArc(QRectF(c.x() - 14, c.y() - 17, 10, 6), 20 * 16, 140 * 16);  // raised brows
  p.drawArc(QRectF(c.x() + 4, c.y() - 17, 10, 6), 20 * 16, 140 * 16);
  p.drawArc(QRectF(c.x() - 6, c.y() + 4, 12, 8), 200 * 16, 140 * 16);  // a small smile
}

void ThoughtBubble(QPainter& p, QPointF c) {
  const QColor edge(70, 130, 200);
  p.setPen(QPen(edge, 2));
  p.setBrush(Qt::white);
  // The two small circles step down-left from the bubble toward the face.
  p.drawEllipse(c + QPointF(-24, 28), 2.5, 2.5);
  p.drawEllipse(c + QPointF(-16, 21), 4, 4);
  p.drawEllipse(c, 21, 19);
  p.setPen(QColor(40, 90, 170));
  p.setFont(Gothic(28));
  // The text box is the bubble's own bounding box (21 x 19 radii), so the "?" centres in it.
  p.drawText(QRectF(c.x() - 21, c.y() - 19, 42, 38), Qt::AlignCenter, QStringLiteral("?"));
}

}  // namespace

QImage WaitingMark(int scale) {
  QImage img = MarkCanvas(QColor(250, 253, 255), QColor(190, 222, 250), scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Face(p, QPointF(38, 64), 27);
  ThoughtBubble(p, QPointF(77, 25));
  Sparkle(p, QPointF(14, 16), 6, QColor(255, 255, 255));
  Sparkle(p, QPointF(92, 88), 5, QColor(255, 255, 255));
  return img;
}

QImage RightMark(int scale) {
  QImage img = MarkCanvas(QColor(255, 255, 250), QColor(255, 214, 214), scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The centre sits high so the outer ring's bottom edge (42 + 34 + 3.5 half-pen) ends near y 79,
  // where the caption begins.
  const QPointF c(51.5, 42);
  const QColor red(222, 30, 40);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(red, 7));
  p.drawEllipse(c, 34, 34);
  p.setPen(QPen(red, 6));
  p.drawEllipse(c, 19, 19);
  Sparkle(p, QPointF(13, 13), 8, QColor(255, 190, 0));
  Sparkle(p, QPointF(91, 14), 6, QColor(255, 190, 0));
  Sparkle(p, QPointF(92, 66), 4, QColor(255, 190, 0));
  Caption(p, QStringLiteral("正解！"), red, Qt::white);
  return img;
}

QImage WrongMark(int scale) {
  QImage img = MarkCanvas(QColor(250, 252, 255), QColor(200, 215, 240), scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor blue(40, 80, 190);
  p.setPen(QPen(blue, 13, Qt::SolidLine, Qt::RoundCap));
  // The strokes cross at (51.5, 38.5). With the round caps they reach about y 69.5, clear of the
  // caption at 79.
  p.drawLine(QPointF(27, 14), QPointF(76, 63));
  p.drawLine(QPointF(76, 14), QPointF(27, 63));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 180, 240));
  QPainterPath drop;  // a small tear
  drop.moveTo(88, 30);
  drop.quadTo(82, 42, 88, 45);
  drop.quadTo(94, 42, 88, 30);
  p.drawPath(drop);
  Caption(p, QStringLiteral("残念…"), blue, Qt::white);
  return img;
}

std::vector<std::pair<QString, QImage>> QuizPictures(int scale) {
  std::vector<std::pair<QString, QImage>> out = {
      {QStringLiteral("e.jpg"), WaitingMark(scale)},
      {QStringLiteral("e3.jpg"), RightMark(scale)},
      {QStringLiteral("f3.jpg"), WrongMark(scale)},
  };
  // Groups form the outer loop, giving g1-1 … g1-4, g2-1 … g7-4: 28 banners after the three marks,
  // 31 entries in all.
  for (int group = 1; group <= 7; ++group)
    for (int variant = 1; variant <= 4; ++variant)
      out.emplace_back(QStringLiteral("g%1-%2.jpg").arg(group).arg(variant),
                       JudgementBanner(group, variant, scale));
  return out;
}

}  // namespace zelq::pictures

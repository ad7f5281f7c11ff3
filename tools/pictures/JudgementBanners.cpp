// The judgement message window's banners: a coloured frame with a pattern,
// a medal on the left and a white card with the message.

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>

#include "pictures/Canvas.h"
#include "pictures/QuizPictures.h"
#include "quiz/JudgementTexts.h"

namespace zelq::pictures {

namespace {

// The banner is 610 x 110 units. Every position below is in these units: the card, the medal and
// the loop bounds of the patterns.
constexpr int kWidth = 610;
constexpr int kHeight = 110;
// The card spans x 112 to 600 and y 9 to 101. This leaves the left strip for the medal, whose rim
// of radius 41 about (58, 55) covers x 17 to 99.
const QRectF kCard(112, 9, 488, 92);
const QPointF kMedal(58, 55);

// dark starts the frame gradient and draws the medal rim and card edge. light ends the gradient
// and draws the inner ring, heading shadow and rule. ink draws the heading.
struct Theme {
  QColor dark, light, ink;
};

// From the lowest scores (a calm blue) to all ten right (gold).
const Theme kThemes[7] = {
    {{52, 110, 200}, {140, 195, 250}, {30, 70, 150}},
    {{20, 140, 140}, {120, 220, 205}, {10, 100, 100}},
    {{50, 150, 70}, {160, 225, 140}, {30, 110, 50}},
    {{120, 170, 20}, {215, 240, 110}, {80, 120, 10}},
    {{235, 125, 30}, {255, 210, 110}, {190, 85, 10}},
    {{225, 65, 105}, {255, 170, 190}, {180, 30, 70}},
    {{205, 150, 10}, {255, 235, 140}, {160, 100, 0}},
};

// Always bold, with the pixel size truncated to an int, so 39.7 gives 39.
QFont Gothic(double pixels) {
  QFont f(QStringLiteral("IPAPGothic"));
  f.setPixelSize(int(pixels));
  f.setBold(true);
  return f;
}

// Ten corners 36 degrees apart, even ones at `outer` and odd ones at `inner`. The start angle of
// -90 degrees puts corner 0 straight up, because screen y points down.
QPolygonF Star(QPointF c, double outer, double inner) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double a = M_PI / 5 * i - M_PI / 2;
    const double r = i % 2 ? inner : outer;
    star << c + QPointF(r * std::cos(a), r * std::sin(a));
  }
  return star;
}

// The frame's pattern, one per variant: dots, stripes, waves, twinkles.
void Pattern(QPainter& p, int variant) {
  const QColor veil(255, 255, 255, 55);
  p.setPen(Qt::NoPen);
  p.setBrush(veil);
  // Dots on an 18-unit grid with every other column shifted down 9: the column at x = 6 starts at
  // y = 6, the one at x = 24 at y = 15.
  if (variant == 1)
    for (int x = 6; x < kWidth; x += 18)
      for (int y = 6 + (x / 18 % 2) * 9; y < kHeight; y += 18)
        p.drawEllipse(QPointF(x, y), 3.5, 3.5);
  // Each stripe is a 10-wide parallelogram rising kHeight over kHeight, a 45 degree lean. Starting
  // at x = -kHeight lets the first stripes reach the bottom-left corner.
  if (variant == 2)
    for (int x = -kHeight; x < kWidth; x += 22)
      p.drawPolygon(QPolygonF({QPointF(x, kHeight), QPointF(x + 10, kHeight),
                               QPointF(x + 10 + kHeight, 0), QPointF(x + kHeight, 0)}));
  // Rows of waves every 20 units. Each 40-unit period is two quadratic halves, 7 up then 7 down.
  // Any variant other than 1 to 4 draws no pattern.
  if (variant == 3) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(veil, 4));
    for (int y = 8; y < kHeight; y += 20) {
      QPainterPath wave(QPointF(0, y));
      for (int x = 0; x < kWidth; x += 40) {
        wave.quadTo(x + 10, y - 7, x + 20, y);
        wave.quadTo(x + 30, y + 7, x + 40, y);
      }
      p.drawPath(wave);
    }
  }
  if (variant == 4) {
    // A fixed seed puts the 70 twinkles at the same places on every run. Their outer radius is 5
    // to 8 and their inner radius is 2.
    QRandomGenerator rnd(4);
    for (int i = 0; i < 70; ++i)
      p.drawPolygon(
          Star(QPointF(rnd.bounded(kWidth), rnd.bounded(kHeight)), 5 + rnd.bounded(4), 2));
  }
}

// Paper confetti for a perfect drill.
void Confetti(QPainter& p) {
  const QColor colours[] = {
      {230, 60, 80}, {60, 140, 230}, {60, 190, 100}, {250, 250, 250}, {160, 90, 210}};
  // The seed is fixed, so the confetti is the same on every run. The colours cycle by i % 5.
  QRandomGenerator rnd(10);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 90; ++i) {
    // save and restore keep each strip's translate and rotate from adding up onto the next strip.
    p.save();
    p.translate(rnd.bounded(kWidth), rnd.bounded(kHeight));
    p.rotate(rnd.bounded(180));
    p.setBrush(colours[i % 5]);
    p.drawRect(QRectF(-4, -1.5, 8, 3));
    p.restore();
  }
}

// A stem rises from 22 below the medal centre to 4 above it, or 14 above when grown. It stands in
// a half-ellipse mound, with a pair of leaves at its top. The grown sprout gets a second pair
// lower down, at 6 below the centre.
void Sprout(QPainter& p, bool grown) {
  const QColor leaf(70, 170, 60);
  p.setPen(QPen(QColor(60, 130, 40), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(kMedal + QPointF(0, 22), kMedal + QPointF(0, grown ? -14 : -4));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 100, 60));
  p.drawChord(QRectF(kMedal.x() - 22, kMedal.y() + 16, 44, 20), 0, 180 * 16);
  p.setBrush(leaf);
  const double top = grown ? -14 : -4;
  for (int side : {-1, 1}) {
    p.save();
    p.translate(kMedal + QPointF(side * 9, top));
    p.rotate(side * 35);
    p.drawEllipse(QPointF(0, 0), 10, 5.5);
    p.restore();
  }
  if (grown)
    for (int side : {-1, 1}) {
      p.save();
      p.translate(kMedal + QPointF(side * 8, 6));
      p.rotate(-side * 30);
      p.drawEllipse(QPointF(0, 0), 9, 5);
      p.restore();
    }
}

// The medal, by group: 1 a small sprout, 2 a grown sprout, 3 a tick, 4 a flower, 5 a star, 6 a
// star with a small star beside it. Group 7 and any higher group get a crown with three jewels.
void Emblem(QPainter& p, int group, const Theme& t) {
  p.setPen(QPen(t.dark, 5));
  p.setBrush(Qt::white);
  p.drawEllipse(kMedal, 41, 41);
  p.setPen(QPen(t.light, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(kMedal, 35, 35);
  if (group <= 2) return Sprout(p, group == 2);
  // This thin dark pen outlines the flower, stars and crown. Group 3 replaces it with a thick pen
  // for the tick.
  p.setPen(QPen(t.dark.darker(130), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (group == 3) {
    p.setPen(QPen(t.dark, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(
        QPolygonF({kMedal + QPointF(-18, 0), kMedal + QPointF(-5, 14), kMedal + QPointF(19, -15)}));
  } else if (group == 4) {
    p.setBrush(QColor(255, 160, 180));
    for (int i = 0; i < 6; ++i) {
      const double a = M_PI / 3 * i;
      p.drawEllipse(kMedal + QPointF(15 * std::cos(a), 15 * std::sin(a)), 10, 10);
    }
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(kMedal, 10, 10);
  } else if (group <= 6) {
    p.setBrush(QColor(255, 205, 40));
    p.drawPolygon(Star(kMedal + QPointF(group == 6 ? -4 : 0, 2), 27, 11));
    if (group == 6) p.drawPolygon(Star(kMedal + QPointF(20, -18), 10, 4));
  } else {
    p.setBrush(QColor(255, 205, 40));
    p.drawPolygon(
        QPolygonF({kMedal + QPointF(-24, 16), kMedal + QPointF(-27, -14), kMedal + QPointF(-12, 0),
                   kMedal + QPointF(0, -20), kMedal + QPointF(12, 0), kMedal + QPointF(27, -14),
                   kMedal + QPointF(24, 16)}));
    p.setBrush(QColor(220, 40, 60));
    for (double x : {-12.0, 0.0, 12.0}) p.drawEllipse(kMedal + QPointF(x, 9), 3.5, 3.5);
  }
}

// The message on a white card; the heading shrinks until it fits.
void Card(QPainter& p, const BannerText& m, const Theme& t) {
  p.setPen(QPen(t.dark, 2));
  p.setBrush(QColor(255, 255, 255, 238));
  p.drawRoundedRect(kCard, 14, 14);
  const QString head = QString::fromUtf8(m.head);
  // The heading starts at 40 pixels and drops one pixel at a time until its advance is at most the
  // card width minus 28, that is 460 units. Short headings keep 40.
  double size = 40;
  while (QFontMetricsF(Gothic(size)).horizontalAdvance(head) > kCard.width() - 28) size -= 1;
  p.setFont(Gothic(size));
  const QRectF headBox(kCard.left(), kCard.top() + 6, kCard.width(), 52);
  // Only the RGB of light is copied. The shadow is drawn 2 units down and right, then the heading
  // is drawn in ink over it.
  p.setPen(QColor(t.light.red(), t.light.green(), t.light.blue()));
  p.drawText(headBox.translated(2, 2), Qt::AlignCenter, head);
  p.setPen(t.ink);
  p.drawText(headBox, Qt::AlignCenter, head);
  p.setPen(QPen(t.light, 2));
  // The rule lies at y 69, inset 40 from each card side, between the heading box and the message
  // line.
  p.drawLine(QPointF(kCard.left() + 40, kCard.top() + 60),
             QPointF(kCard.right() - 40, kCard.top() + 60));
  p.setFont(Gothic(17));
  p.setPen(QColor(70, 70, 70));
  // The message line box runs from y 71 to 97, inside the card's bottom at 101.
  p.drawText(QRectF(kCard.left(), kCard.top() + 62, kCard.width(), 26), Qt::AlignCenter,
             QString::fromUtf8(m.line));
}

}  // namespace

QImage JudgementBanner(int group, int variant, int scale) {
  // group selects kThemes[group - 1], so it must be 1 to 7.
  const Theme& t = kThemes[group - 1];
  QImage img = Canvas({kWidth, kHeight}, scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The frame gradient runs diagonally from the top-left corner to the bottom-right.
  QLinearGradient g(0, 0, kWidth, kHeight);
  g.setColorAt(0.0, t.dark);
  g.setColorAt(1.0, t.light);
  p.fillRect(Whole(img), g);
  // The layers are drawn in order, later ones covering earlier: frame, pattern, confetti (group 7
  // only), medal, card.
  Pattern(p, variant);
  if (group == 7) Confetti(p);
  Emblem(p, group, t);
  Card(p, JudgementBannerText(group, variant), t);
  return img;
}

}  // namespace zelq::pictures

// Bars, boxes and sheets: the gait cycle, the ICF model, a visual field
// chart and a line cancellation test sheet.

#include <QRandomGenerator>
#include <cmath>
#include <numbers>

#include "pictures/FigureGroups.h"

namespace zelq::pictures::figure {

namespace {

// One gait cycle of the right limb as a bar from 0 to 100 %.
QImage GaitCycle(int scale) {
  Sheet s(560, 320, scale);
  QPainter& p = s.p();
  const double left = 50, width = 460, top = 130, height = 44;
  // Maps a percentage of the cycle to a pixel on the 460-px bar: x(60) = 50 + 460·60/100 = 326,
  // where the shading ends and the divider is drawn.
  const auto x = [&](double percent) { return left + width * percent / 100; };
  // The shade is filled before the outline so the border is stroked over its edge.
  p.fillRect(QRectF(x(0), top, x(60) - x(0), height), kShade);
  p.setPen(Pen(kInk, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(left, top, width, height));
  p.drawLine(QPointF(x(60), top), QPointF(x(60), top + height));
  // Each label is centred in its part of the bar: 30 is the middle of 0–60 and 80 the middle of
  // 60–100.
  Text(p, QPointF(x(30), top + height / 2), QStringLiteral("立脚相"), 18);
  Text(p, QPointF(x(80), top + height / 2), QStringLiteral("遊脚相"), 18);
  // The tick list includes every bracket end used below (0, 10, 30, 50, 60, 73), so each bracketed
  // span starts and ends on a numbered tick.
  for (int percent : {0, 10, 30, 50, 60, 73, 87, 100}) {
    // The pen is set again on each pass because Text replaces it with its own text pen.
    p.setPen(Pen(kInk, 1.5));
    p.drawLine(QPointF(x(percent), top + height), QPointF(x(percent), top + height + 7));
    Text(p, QPointF(x(percent), top + height + 20), QString::number(percent), 15);
  }
  Text(p, QPointF(x(100) + 30, top + height + 20), QStringLiteral("（%）"), 14);
  const char* letters[] = {"A", "B", "C", "D", "E"};
  const double from[] = {0, 10, 30, 50, 60}, to[] = {10, 30, 50, 60, 73};
  // Brackets sit 14 px above the bar, inset 2 px at each end so neighbouring brackets do not
  // touch. The negative tick turns their end ticks down toward the bar and puts the letter above.
  for (int i = 0; i < 5; ++i)
    Bracket(p, QPointF(x(from[i]) + 2, top - 14), QPointF(x(to[i]) - 2, top - 14), -10,
            QString::fromLatin1(letters[i]), 16);
  Text(p, QPointF(left, 260), QStringLiteral("0%：右下肢の初期接地　100%：次の右下肢の初期接地"),
       15, Qt::AlignLeft | Qt::AlignVCenter);
  return s.Finish();
}

// A box with its text; returns the box.
QRectF Box(QPainter& p, QPointF centre, const QString& text, double width, int pixels) {
  // The box is `width` wide and always 52 px tall, centred on `centre`.
  const QRectF box(centre - QPointF(width / 2, 26), QSizeF(width, 52));
  p.setPen(Pen(kInk, 2));
  p.setBrush(QColor(250, 250, 250));
  p.drawRect(box);
  // A positive size draws ordinary text. Zero or less draws a bold outlined letter through Letter,
  // which ignores the size.
  if (pixels > 0)
    Text(p, centre, text, pixels);
  else
    Letter(p, centre, text);
  return box;
}

// The interactions of the ICF components; only the health condition is named.
QImage IcfModel(int scale) {
  Sheet s(540, 400, scale);
  QPainter& p = s.p();
  const QPen link = Pen(kInk, 1.8), branch = Pen(kInk, 1.1);
  const QRectF health = Box(p, QPointF(270, 50), QStringLiteral("健康状態"), 150, 18);
  const QRectF a = Box(p, QPointF(90, 190), QStringLiteral("A"), 130, 0);
  const QRectF b = Box(p, QPointF(270, 190), QStringLiteral("B"), 130, 0);
  const QRectF c = Box(p, QPointF(450, 190), QStringLiteral("C"), 130, 0);
  const QRectF d = Box(p, QPointF(170, 350), QStringLiteral("D"), 130, 0);
  const QRectF e = Box(p, QPointF(370, 350), QStringLiteral("E"), 130, 0);
  Arrow(p, QPointF(270, health.bottom()), QPointF(270, b.top()), link, true);
  Arrow(p, QPointF(a.right(), 190), QPointF(b.left(), 190), link, true);
  Arrow(p, QPointF(b.right(), 190), QPointF(c.left(), 190), link, true);
  // The control points at y 100, above the boxes' tops at 164, bow the A–C link over B. Its ends
  // are moved 20 px toward the middle.
  CurveArrow(p, QPointF(a.center().x() + 20, a.top()), QPointF(150, 100), QPointF(390, 100),
             QPointF(c.center().x() - 20, c.top()), link, true);
  // The bus at 268 runs between the upper row's bottoms at 216 and the lower row's tops at 324.
  const double bus = 268;
  p.setPen(link);
  p.drawLine(QPointF(a.center().x(), bus), QPointF(c.center().x(), bus));
  for (const QRectF& box : {d, e})
    Arrow(p, QPointF(box.center().x(), box.top()), QPointF(box.center().x(), bus), link, true);
  // Single-headed arrows run from the bus into B, and thinner ones into A and C. D and E connect
  // to the bus with both ends headed.
  Arrow(p, QPointF(270, bus), QPointF(270, b.bottom()), link);
  for (const QRectF& box : {a, c})
    Arrow(p, QPointF(box.center().x(), bus), QPointF(box.center().x(), box.bottom()), branch);
  return s.Finish();
}

// Left homonymous hemianopia as the patient sees it: black is not seen.
QImage VisualField(int scale) {
  Sheet s(520, 300, scale);
  QPainter& p = s.p();
  for (const auto& [cx, eye] :
       {std::pair{135.0, QStringLiteral("左眼")}, std::pair{385.0, QStringLiteral("右眼")}}) {
    const QPointF c(cx, 165);
    const QRectF disc(c - QPointF(100, 100), QSizeF(200, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // drawPie takes angles in sixteenths of a degree. Starting at the top (90°) and sweeping 180°
    // counter-clockwise fills the left half.
    p.drawPie(disc, 90 * 16, 180 * 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(kInk, 2));
    p.drawEllipse(disc);
    p.setPen(Pen(kGrey, 1));
    p.drawLine(c - QPointF(0, 100), c + QPointF(0, 100));
    p.drawLine(c, c + QPointF(100, 0));
    // The left horizontal meridian lies in the black half, so it is drawn white to stay visible.
    p.setPen(Pen(Qt::white, 1));
    p.drawLine(c, c - QPointF(100, 0));
    Text(p, QPointF(cx, 38), eye, 19);
  }
  return s.Finish();
}

// A line cancellation sheet: the lines in the right two thirds are crossed out.
QImage LineCancellation(int scale) {
  Sheet s(560, 400, scale);
  QPainter& p = s.p();
  const QRectF sheet(20, 20, 520, 360);
  p.setPen(Pen(kInk, 2));
  p.drawRect(sheet);
  // The fixed seed makes the jitter and angles the same on every run, so the sheet is identical
  // each time it is drawn.
  QRandomGenerator random(29);
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 8; ++col) {
      // The grid is 5 rows × 8 columns, spaced 63 px and 70 px, with each centre shifted by
      // −12..12 px (the upper bound is exclusive).
      const QPointF c(sheet.left() + 40 + col * 63 + random.bounded(-12, 13),
                      sheet.top() + 40 + row * 70 + random.bounded(-12, 13));
      // Angles are whole degrees from 0 to 179, and `half` is 20 px long, so each line is 40 px.
      const double angle = random.bounded(180) * std::numbers::pi / 180;
      const QPointF half = 20 * QPointF(std::cos(angle), std::sin(angle));
      p.setPen(Pen(kInk, 2));
      p.drawLine(c - half, c + half);
      // Lines centred left of x = 20 + 520/3 ≈ 193.3 stay uncrossed. Columns 0 and 1, nominally at
      // 60 and 123, always stay uncrossed. Column 2, nominally at 186 ± 12, can fall either way.
      if (c.x() < sheet.left() + sheet.width() / 3) continue;
      // The cross is the line's half-vector turned 90° and scaled by 0.45, tilted by 0.15 along
      // the line. Its half-length is 20·√0.225 ≈ 9.5 px, so each cross stroke is about 19 px.
      const QPointF cross = 0.45 * QPointF(-half.y(), half.x()) + 0.15 * half;
      p.setPen(Pen(kInk, 1.6));
      p.drawLine(c - cross, c + cross);
    }
  }
  return s.Finish();
}

}  // namespace

FigureList DiagramFigures(int scale) {
  return {{QStringLiteral("k3_gait_cycle.jpg"), GaitCycle(scale)},
          {QStringLiteral("k5_icf.jpg"), IcfModel(scale)},
          {QStringLiteral("o2_visual_field.jpg"), VisualField(scale)},
          {QStringLiteral("o2_line_cancel.jpg"), LineCancellation(scale)}};
}

}  // namespace zelq::pictures::figure

// Wave forms and curves on axes: the stimulation pulse train, flow-volume
// curves, the length-tension relation, the oxygen dissociation curve, the
// action potential, the normal distribution and the spirogram.

#include <cmath>
#include <numbers>

#include "pictures/FigureGroups.h"

namespace zelq::pictures::figure {

namespace {

// A dimension arrow with its letter `gap` pixels above (horizontal) or to
// the right (vertical).
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& letter, double gap = 16) {
  Arrow(p, a, b, Pen(kBlue, 1.6), true);
  // Ends whose y values differ by less than 1 px count as horizontal. Any other pair, slanted ones
  // included, puts the letter to the right.
  const bool horizontal = std::abs(a.y() - b.y()) < 1;
  Letter(p, (a + b) / 2 + (horizontal ? QPointF(0, -gap) : QPointF(gap, 0)), letter);
}

// A thin dotted witness line.
void Witness(QPainter& p, QPointF a, QPointF b) {
  p.setPen(Pen(kGrey, 1, Qt::DotLine));
  p.drawLine(a, b);
}

// Four monophasic rectangular pulses: width 20, period 100 pixels.
QImage PulseWave(int scale) {
  Sheet s(580, 340, scale);
  QPainter& p = s.p();
  // The ranges equal the area's size, so At(x, y) = (70 + x, 270 − y). The wave below is drawn in
  // raw pixels, and the plot only supplies the axes.
  const Plot plot{QRectF(70, 60, 450, 210), 0, 450, 0, 210};
  Axes(p, plot, QStringLiteral("時間"), QStringLiteral("電流"));
  const double base = 270, top = 160;
  QPolygonF wave({QPointF(70, base)});
  // Pulses rise at 100, 200, 300 and 400 and stay high for 20 px, giving width 20 and period 100,
  // each 110 px tall from the x axis at 270.
  for (double x : {100.0, 200.0, 300.0, 400.0})
    wave << QPointF(x, base) << QPointF(x, top) << QPointF(x + 20, top) << QPointF(x + 20, base);
  wave << QPointF(515, base);
  p.setPen(Pen(kInk, 2.6));
  p.drawPolyline(wave);
  // The vertical witness lines reach past their dimension rows: the lines at 100 and 420 reach E
  // at y 78, the line at 120 reaches past row 142, and the lines at 200 and 300 reach past row
  // 110.
  for (double x : {100.0, 420.0}) Witness(p, QPointF(x, top), QPointF(x, 70));
  for (double x : {120.0, 200.0, 300.0})
    Witness(p, QPointF(x, top), QPointF(x, x < 150 ? 134 : 104));
  Witness(p, QPointF(420, top), QPointF(460, top));
  // A is the pulse height (160–270), B the 20-px width, C the 80-px gap, D the 100-px period, and
  // E the 320 px from the first rise to the last fall.
  Dimension(p, QPointF(450, base), QPointF(450, top), QStringLiteral("A"));
  Dimension(p, QPointF(100, 142), QPointF(120, 142), QStringLiteral("B"));
  Dimension(p, QPointF(120, 142), QPointF(200, 142), QStringLiteral("C"));
  Dimension(p, QPointF(200, 110), QPointF(300, 110), QStringLiteral("D"));
  Dimension(p, QPointF(100, 78), QPointF(420, 78), QStringLiteral("E"));
  return s.Finish();
}

// Maximal expiratory flow-volume curves: normal, obstructive, restrictive.
QImage FlowVolume(int scale) {
  Sheet s(520, 400, scale);
  QPainter& p = s.p();
  const Plot plot{QRectF(80, 50, 380, 280), 0, 5.4, 0, 10};
  Axes(p, plot, QStringLiteral("呼出量（L）"), QStringLiteral("流量（L/秒）"));
  for (int v = 0; v <= 5; ++v) XTick(p, plot, v, QString::number(v));
  for (int f = 2; f <= 10; f += 2) YTick(p, plot, f, QString::number(f));
  // A parabola from 0 at x = 0 up to `peak` at `peakAt`, flat at the top. For example, rise(0.25,
  // 0.5, 8) = 8·(1 − 0.25) = 6.
  auto rise = [](double x, double peakAt, double peak) {
    const double u = 1 - x / peakAt;
    return peak * (1 - u * u);
  };
  // Each curve's rise ends exactly where its fall begins. normal falls linearly from 8 at 0.5 L to
  // 0 at 5 L. small falls from 6 at 0.3 L to 0 at 2.5 L. scooped falls from 4 at 0.35 L along a
  // power of 2.6, sagging below a straight line, to 0 at 3.5 L.
  const auto normal = [&](double x) { return x < 0.5 ? rise(x, 0.5, 8) : 8 * (5 - x) / 4.5; };
  const auto small = [&](double x) { return x < 0.3 ? rise(x, 0.3, 6) : 6 * (2.5 - x) / 2.2; };
  const auto scooped = [&](double x) {
    return x < 0.35 ? rise(x, 0.35, 4) : 4 * std::pow((3.5 - x) / 3.15, 2.6);
  };
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen(kInk, 2.6));
  p.drawPath(plot.Curve(normal, 0, 5));
  p.drawPath(plot.Curve(small, 0, 2.5));
  p.drawPath(plot.Curve(scooped, 0, 3.5));
  // Letters are assigned in order: A marks normal, B scooped and C small.
  Letters(p, {plot.At(3.0, normal(3.0)) + QPointF(16, -12),
              plot.At(3.2, scooped(3.2)) + QPointF(4, -18),
              plot.At(1.5, small(1.5)) + QPointF(16, -10)});
  return s.Finish();
}

// Total (A), active (B) and passive (C) tension against muscle length.
QImage LengthTension(int scale) {
  Sheet s(520, 380, scale);
  QPainter& p = s.p();
  const Plot plot{QRectF(70, 60, 380, 250), 0, 1, 0, 1.1};
  Axes(p, plot, QStringLiteral("筋の長さ"), QStringLiteral("張力"));
  XTick(p, plot, 0.5, QStringLiteral("静止長"));
  // Active tension is a Gaussian peaking at 0.6 at the rest length 0.5. Passive tension is zero up
  // to 0.5 and then grows exponentially: at 0.9 it is 0.07·(e^2.6 − 1) ≈ 0.87, so the total is ≈
  // 0.97, inside the 1.1 top.
  const auto active = [](double x) { return 0.6 * std::exp(-std::pow((x - 0.5) / 0.3, 2)); };
  const auto passive = [](double x) {
    return x < 0.5 ? 0.0 : 0.07 * (std::exp((x - 0.5) * 6.5) - 1);
  };
  const auto total = [&](double x) { return active(x) + passive(x); };
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen(kInk, 3.4));
  p.drawPath(plot.Curve(total, 0.1, 0.9));
  p.setPen(Pen(kBlue, 2.2, Qt::DashLine));
  p.drawPath(plot.Curve(active, 0.1, 0.9));
  p.setPen(Pen(kRed, 2.4, Qt::DotLine));
  p.drawPath(plot.Curve(passive, 0.1, 0.9));
  Letters(p,
          {plot.At(0.9, total(0.9)) + QPointF(16, -10), plot.At(0.9, active(0.9)) + QPointF(16, -4),
           plot.At(0.9, passive(0.9)) + QPointF(16, 12)});
  return s.Finish();
}

// Hill curves of haemoglobin saturation: P50 27 mmHg (solid) and 35 (dashed).
QImage OxygenDissociation(int scale) {
  Sheet s(520, 400, scale);
  QPainter& p = s.p();
  const Plot plot{QRectF(90, 50, 370, 280), 0, 100, 0, 100};
  Axes(p, plot, QStringLiteral("酸素分圧（mmHg）"), QStringLiteral("酸素飽和度（%）"));
  for (int v = 0; v <= 100; v += 20) XTick(p, plot, v, QString::number(v));
  for (int v = 0; v <= 100; v += 20) YTick(p, plot, v, QString::number(v));
  auto hill = [](double p50) {
    // The exponent 2.7 gives exactly 50 % at x = p50. Clamping x to 0.01 keeps the ratio finite at
    // zero pressure, where the result is close to 0.
    return [p50](double x) { return 100 / (1 + std::pow(p50 / std::max(x, 0.01), 2.7)); };
  };
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen(kInk, 2.8));
  p.drawPath(plot.Curve(hill(27), 0, 100));
  p.setPen(Pen(kInk, 2.8, Qt::DashLine));
  p.drawPath(plot.Curve(hill(35), 0, 100));
  // Solving 100/(1 + (p50/x)^2.7) = 70 gives x = p50·(70/30)^(1/2.7), with reach ≈ 1.369. The 70 %
  // points fall at about 37.0 and 47.9 mmHg, and the 1.5 offsets keep the arrow's ends off both
  // curves.
  const double reach = std::pow(70.0 / 30.0, 1 / 2.7);  // pressure factor at 70 %
  Arrow(p, plot.At(27 * reach + 1.5, 70), plot.At(35 * reach - 1.5, 70), Pen(kRed, 2.4));
  return s.Finish();
}

// The nerve action potential: rest, threshold, spike and undershoot.
QImage ActionPotential(int scale) {
  Sheet s(520, 400, scale);
  QPainter& p = s.p();
  const Plot plot{QRectF(100, 50, 360, 290), 0, 5, -100, 40};
  Axes(p, plot, QStringLiteral("時間（ms）"), QStringLiteral("膜電位（mV）"));
  for (int v = -80; v <= 40; v += 20) YTick(p, plot, v, QString::number(v));
  p.setPen(Pen(kGrey, 1.4, Qt::DotLine));
  // A dotted line marks 0 mV and a dashed line marks the −55 mV level where the rise turns into
  // the spike.
  p.drawLine(plot.At(0, 0), plot.At(5, 0));
  p.setPen(Pen(kBlue, 1.8, Qt::DashLine));
  p.drawLine(plot.At(0, -55), plot.At(5, -55));
  auto at = [&](double t, double v) { return plot.At(t, v); };
  QPainterPath trace(at(0, -70));
  trace.lineTo(at(1.0, -70));
  // The trace rises from −70 to −55 at 1.5 ms, peaks at +30 near 1.85 ms, undershoots to −80 near
  // 2.95 ms and settles at −70 by 4.6 ms. Control points on either side of each joint lie nearly
  // in line, so the trace has no visible corners.
  trace.cubicTo(at(1.25, -70), at(1.42, -62), at(1.5, -55));
  trace.cubicTo(at(1.58, -45), at(1.68, 30), at(1.85, 30));
  trace.cubicTo(at(2.02, 30), at(2.2, -60), at(2.5, -72));
  trace.cubicTo(at(2.65, -78), at(2.78, -80), at(2.95, -80));
  trace.cubicTo(at(3.5, -80), at(3.9, -70), at(4.6, -70));
  trace.lineTo(at(5, -70));
  Shape(p, trace, Qt::NoBrush, Pen(kInk, 2.8));
  // A marks rest, B the rise, C the fall, D the undershoot and E the −55 line's right end.
  Letters(p,
          {at(0.5, -61), at(1.38, -5), at(2.42, -5), at(2.95, -90), at(5, -55) + QPointF(16, 0)});
  return s.Finish();
}

// The normal distribution with mean +- 1 SD hatched.
QImage NormalDistribution(int scale) {
  Sheet s(520, 340, scale);
  QPainter& p = s.p();
  // The top of 0.42 sits just above the bell's peak, 1/√(2π) ≈ 0.399.
  const Plot plot{QRectF(50, 40, 420, 220), -3.2, 3.2, 0, 0.42};
  const auto bell = [](double z) { return std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi); };
  // The band is the curve from −1 to 1, closed down to the axis. It is filled before the axis and
  // curve so their strokes cover its edges.
  QPainterPath band = plot.Curve(bell, -1, 1, 80);
  band.lineTo(plot.At(1, 0));
  band.lineTo(plot.At(-1, 0));
  Shape(p, band, QBrush(kInk, Qt::BDiagPattern), Qt::NoPen);
  p.setPen(Pen(kInk, 2));
  p.drawLine(plot.At(-3.2, 0), plot.At(3.2, 0));
  // The verticals at −1, 0 and +1 rise 0.02 above the curve.
  for (double z : {-1.0, 0.0, 1.0}) p.drawLine(plot.At(z, 0), plot.At(z, bell(z) + 0.02));
  Shape(p, plot.Curve(bell, -3.2, 3.2), Qt::NoBrush, Pen(kInk, 2.8));
  Text(p, plot.At(-1, 0) + QPointF(0, 20), QStringLiteral("−1SD"));
  Text(p, plot.At(0, 0) + QPointF(0, 20), QStringLiteral("平均"));
  Text(p, plot.At(1, 0) + QPointF(0, 20), QStringLiteral("+1SD"));
  return s.Finish();
}

// A half cosine from v0 at t0 to v1 at t1.
double Ease(double t, double t0, double t1, double v0, double v1) {
  // At t0 the cosine term is 0 and at t1 it is 1. Both ends have zero slope, so pieces joined end
  // to end meet without a kink.
  return v0 + (v1 - v0) * (1 - std::cos(std::numbers::pi * (t - t0) / (t1 - t0))) / 2;
}

// Lung volume over time: tidal breaths, a vital capacity manoeuvre, tidal again.
double LungVolume(double t) {
  const double tidal = 2.4, inspired = 2.9, top = 5.0, bottom = 1.2;
  // The first 9 s hold three 3-s breaths, each rising from 2.4 to 2.9 over 1.5 s and falling back.
  // Then come a maximal inspiration to 5.0, a 3-s full expiration to 1.2 and a return to 2.4.
  const auto breath = [&](double u) { return Ease(std::fmod(u, 3), 0, 1.5, tidal, inspired); };
  if (t < 9)
    return std::fmod(t, 3) < 1.5 ? breath(t) : Ease(std::fmod(t, 3), 1.5, 3, inspired, tidal);
  if (t < 10.5) return Ease(t, 9, 10.5, tidal, top);
  if (t < 13.5) return Ease(t, 10.5, 13.5, top, bottom);
  if (t < 15) return Ease(t, 13.5, 15, bottom, tidal);
  // Past 15 s the pattern repeats, so t = 18 draws like t = 3. Drawing up to 21 s adds two more
  // tidal breaths.
  return LungVolume(t - 15);
}

QImage Spirogram(int scale) {
  Sheet s(560, 420, scale);
  QPainter& p = s.p();
  const Plot plot{QRectF(60, 50, 450, 320), 0, 28, 0, 6};
  // The shaded band spans 0–1.2 L across the drawn 0–21 s, lying below the lowest volume the curve
  // reaches.
  p.fillRect(QRectF(plot.At(0, 1.2), plot.At(21, 0)), kShade);
  Axes(p, plot, QStringLiteral("時間"), QStringLiteral("肺気量"));
  // The witness lines mark the four levels the curve settles at or touches, extended to the
  // dimension arrows.
  for (double level : {5.0, 2.9, 2.4, 1.2}) Witness(p, plot.At(0, level), plot.At(26.5, level));
  Shape(p, plot.Curve(LungVolume, 0, 21, 420), Qt::NoBrush, Pen(kInk, 2.6));
  const auto span = [&](double x, double from, double to, const char* letter) {
    Dimension(p, plot.At(x, from), plot.At(x, to), QString::fromLatin1(letter), 13);
  };
  // A spans 2.4–2.9, B 2.9–5.0, C 1.2–2.4 and D 0–1.2. E spans 1.2–5.0, which equals A, B and C
  // together.
  span(22.5, 2.4, 2.9, "A");
  span(22.5, 2.9, 5.0, "B");
  span(22.5, 1.2, 2.4, "C");
  span(22.5, 0, 1.2, "D");
  span(25.5, 1.2, 5.0, "E");
  return s.Finish();
}

}  // namespace

FigureList GraphFigures(int scale) {
  // Each image is paired with the file name it is listed under; the order of the list is the order
  // of the entries.
  return {{QStringLiteral("p1_pulse_wave.jpg"), PulseWave(scale)},
          {QStringLiteral("p2_flow_volume.jpg"), FlowVolume(scale)},
          {QStringLiteral("k2_length_tension.jpg"), LengthTension(scale)},
          {QStringLiteral("k2_o2_dissociation.jpg"), OxygenDissociation(scale)},
          {QStringLiteral("k2_action_potential.jpg"), ActionPotential(scale)},
          {QStringLiteral("k5_normal_dist.jpg"), NormalDistribution(scale)},
          {QStringLiteral("k2_spirogram.jpg"), Spirogram(scale)}};
}

}  // namespace zelq::pictures::figure

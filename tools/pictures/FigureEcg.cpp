// Electrocardiograms: an atrial fibrillation strip, a strip with a premature
// ventricular beat and one labelled normal complex. A trace is the sum of
// raised-cosine waves, so the segments between the waves lie exactly on the
// baseline.

#include <cmath>
#include <numbers>

#include "pictures/FigureGroups.h"

namespace zelq::pictures::figure {

namespace {

struct Wave {
  double at;    // centre, seconds from the R peak
  double half;  // half width, seconds
  double mv;    // height, millivolts
};
using Beat = std::vector<Wave>;

const Beat kSinusBeat = {{-0.16, 0.045, 0.18},
                         {-0.035, 0.015, -0.12},
                         {0, 0.025, 1.3},
                         {0.035, 0.015, -0.3},
                         {0.23, 0.09, 0.35}};
const Beat kNoPWaveBeat(kSinusBeat.begin() + 1, kSinusBeat.end());
const Beat kVentricularBeat = {{-0.01, 0.09, 1.5}, {0.07, 0.06, 0.5}, {0.34, 0.14, -0.5}};

struct BeatAt {
  double at;  // time of the R peak, seconds
  const Beat* beat;
};

double Bump(double t, const Wave& w) {
  const double u = (t - w.at) / w.half;
  return std::abs(u) >= 1 ? 0 : w.mv * (1 + std::cos(std::numbers::pi * u)) / 2;
}

double Voltage(double t, const std::vector<BeatAt>& beats) {
  double mv = 0;
  for (const BeatAt& b : beats)
    for (const Wave& w : *b.beat) mv += Bump(t - b.at, w);
  return mv;
}

// Recording paper: 1 mm lines faint, 5 mm lines stronger.
void Paper(QPainter& p, const QRectF& area, double mm, int alpha) {
  p.fillRect(area, QColor(255, 246, 246));
  for (int i = 0; i * mm <= area.width() + 0.1; ++i) {
    p.setPen(QPen(QColor(230, 120, 120, i % 5 ? alpha / 3 : alpha), i % 5 ? 0.6 : 1.1));
    p.drawLine(QPointF(area.left() + i * mm, area.top()),
               QPointF(area.left() + i * mm, area.bottom()));
  }
  for (int i = 0; i * mm <= area.height() + 0.1; ++i) {
    p.setPen(QPen(QColor(230, 120, 120, i % 5 ? alpha / 3 : alpha), i % 5 ? 0.6 : 1.1));
    p.drawLine(QPointF(area.left(), area.top() + i * mm),
               QPointF(area.right(), area.top() + i * mm));
  }
}

constexpr double kStripLeft = 35, kBaseline = 200, kPxPerMv = 68;

// A lead II trace of `seconds`; `extra` adds to the voltage (fibrillation waves).
QPainterPath StripTrace(const std::vector<BeatAt>& beats,
                        const std::function<double(double)>& extra, double seconds,
                        double pxPerSecond, double pxPerMv) {
  QPainterPath trace;
  for (int i = 0; i <= 1200; ++i) {
    const double t = seconds * i / 1200;
    const QPointF at(kStripLeft + t * pxPerSecond,
                     kBaseline - pxPerMv * (Voltage(t, beats) + extra(t)));
    if (i == 0)
      trace.moveTo(at);
    else
      trace.lineTo(at);
  }
  return trace;
}

// A strip of `seconds` at 25 mm/s on paper of `mm` pixels a millimetre.
QImage Strip(const std::vector<BeatAt>& beats, const std::function<double(double)>& extra,
             double seconds, double mm, int scale) {
  Sheet s(580, 300, scale);
  QPainter& p = s.p();
  Paper(p, QRectF(kStripLeft, 40, 25 * seconds * mm, 238), mm, 150);
  Text(p, QPointF(kStripLeft + 6, 58), QStringLiteral("Ⅱ誘導"), 17,
       Qt::AlignLeft | Qt::AlignVCenter);
  const QPainterPath trace = StripTrace(beats, extra, seconds, 25 * mm, kPxPerMv);
  Shape(p, trace, Qt::NoBrush, Pen(kInk, 2));
  return s.Finish();
}

QImage AtrialFibrillation(int scale) {
  std::vector<BeatAt> beats;
  double at = 0.3;
  for (double rr : {0.62, 0.95, 0.5, 1.05, 0.7, 0.55, 0.88, 0.66}) {
    beats.push_back({at, &kNoPWaveBeat});
    at += rr;
  }
  const auto fibrillation = [](double t) {
    const double tau = 2 * std::numbers::pi * t;
    return 0.035 *
           (std::sin(5.7 * tau) + 0.7 * std::sin(8.3 * tau + 1) + 0.5 * std::sin(3.1 * tau + 2));
  };
  return Strip(beats, fibrillation, 6, 3.4, scale);
}

QImage PrematureVentricularBeat(int scale) {
  const std::vector<BeatAt> beats = {{0.4, &kSinusBeat}, {1.2, &kSinusBeat},
                                     {2.0, &kSinusBeat}, {2.45, &kVentricularBeat},
                                     {3.6, &kSinusBeat}, {4.4, &kSinusBeat}};
  const double mm = 4.2, seconds = 4.8;
  QImage strip = Strip(
      beats, [](double) { return 0.0; }, seconds, mm, scale);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  const double x = kStripLeft + 2.45 * 25 * mm;
  Arrow(p, QPointF(x, 12), QPointF(x, 70), Pen(kRed, 3));
  return strip;
}

// One sinus complex, large, with P wave, PQ interval, QRS, ST segment and T wave labelled.
QImage NormalComplex(int scale) {
  Sheet s(520, 390, scale);
  QPainter& p = s.p();
  Paper(p, QRectF(20, 20, 480, 350), 10, 70);
  const double baseline = 250, pxPerSecond = 640, pxPerMv = 150;
  const auto at = [&](double t, double mv) {
    return QPointF(40 + (t + 0.28) * pxPerSecond, baseline - mv * pxPerMv);
  };
  const std::vector<BeatAt> beat = {{0, &kSinusBeat}};
  QPainterPath trace(at(-0.28, 0));
  for (int i = 1; i <= 700; ++i) {
    const double t = -0.28 + 0.7 * i / 700;
    trace.lineTo(at(t, Voltage(t, beat)));
  }
  Shape(p, trace, Qt::NoBrush, Pen(kInk, 2.6));
  Letter(p, at(-0.16, 0.18) - QPointF(0, 20), QStringLiteral("A"));
  Bracket(p, at(-0.205, 0) + QPointF(0, 62), at(-0.05, 0) + QPointF(0, 62), 12, QStringLiteral("B"),
          16);
  Letter(p, at(0.05, 1.0), QStringLiteral("C"));
  Letter(p, at(0.095, 0) - QPointF(0, 20), QStringLiteral("D"));
  Letter(p, at(0.23, 0.35) - QPointF(0, 22), QStringLiteral("E"));
  return s.Finish();
}

}  // namespace

FigureList EcgFigures(int scale) {
  return {{QStringLiteral("p2_ecg_af.jpg"), AtrialFibrillation(scale)},
          {QStringLiteral("p2_ecg_pvc.jpg"), PrematureVentricularBeat(scale)},
          {QStringLiteral("k2_ecg_normal.jpg"), NormalComplex(scale)}};
}

}  // namespace zelq::pictures::figure

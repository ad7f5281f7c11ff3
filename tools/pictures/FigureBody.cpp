// The body as a whole and the lower limb: the standing side view (cane
// height, ideal posture), knee range-of-motion axes and the forearm lever.

#include <optional>
#include <tuple>

#include "pictures/FigureGroups.h"

namespace zelq::pictures::figure {

namespace {

// Side view of a standing adult facing right, in body heights: x from the
// line of gravity (forward +), y up from the floor.
const std::vector<QPointF> kProfile = {
    {-0.005, 1.0},  {0.045, 0.985}, {0.07, 0.95},  {0.085, 0.925}, {0.072, 0.905}, {0.065, 0.885},
    {0.035, 0.87},  {0.035, 0.845}, {0.075, 0.8},  {0.085, 0.75},  {0.07, 0.68},   {0.075, 0.62},
    {0.07, 0.56},   {0.075, 0.5},   {0.065, 0.4},  {0.045, 0.3},   {0.03, 0.25},   {0.035, 0.17},
    {0.02, 0.07},   {0.04, 0.03},   {0.11, 0.008}, {0.115, 0.0},   {-0.06, 0.0},   {-0.07, 0.02},
    {-0.055, 0.06}, {-0.05, 0.12},  {-0.065, 0.2}, {-0.05, 0.28},  {-0.06, 0.38},  {-0.075, 0.47},
    {-0.085, 0.53}, {-0.06, 0.62},  {-0.07, 0.72}, {-0.07, 0.8},   {-0.035, 0.86}, {-0.06, 0.9},
    {-0.055, 0.97}};

// Heights of the landmarks, in body heights.
constexpr double kNavel = 0.605, kIliacSpine = 0.555, kTrochanter = 0.505, kMidThigh = 0.39,
                 kKnee = 0.28;

struct Stance {
  QPointF gravity;  // where the line of gravity meets the floor
  double height;    // body height in pixels
  QPointF At(double x, double y) const { return gravity + height * QPointF(x, -y); }
};

// The body with the near arm hanging beside it, the wrist at trochanter height.
void DrawStandingBody(QPainter& p, const Stance& s) {
  std::vector<QPointF> outline;
  for (QPointF q : kProfile) outline.push_back(s.At(q.x(), q.y()));
  Shape(p, Smooth(outline, true), kSkin, Pen(kInk, 2));
  const QPainterPath arm =
      Band({s.At(0, 0.8), s.At(-0.012, 0.63), s.At(0.0, kTrochanter)}, 0.05 * s.height);
  const QPainterPath hand = Band({s.At(0.0, kTrochanter), s.At(0.012, 0.44)}, 0.042 * s.height);
  Shape(p, arm.united(hand), kSkin, Pen(kInk, 1.6));
  p.setPen(Pen(kInk, 2.4));
  p.drawLine(s.At(-0.2, 0), s.At(0.35, 0));
}

// Five levels for the cane's grip, A-E from the top, each line named at its
// rear end after the landmark it passes; the landmarks are marked on the
// body, and the wrist of the hanging arm, at the greater trochanter's
// height, has its own name.
QImage CaneHeight(int scale) {
  Sheet s(540, 470, scale);
  QPainter& p = s.p();
  const Stance stance{QPointF(212, 448), 410};
  DrawStandingBody(p, stance);
  const struct {
    double level;
    const char* letter;
    const char* name;
    std::optional<double> landmark;  // where on the body the dot goes
  } levels[] = {{kNavel, "A", "臍", 0.066},
                {kIliacSpine, "B", "上前腸骨棘", 0.058},
                {kTrochanter, "C", "大転子", -0.052},
                {kMidThigh, "D", "大腿中央", std::nullopt},
                {kKnee, "E", "膝関節", -0.008}};
  for (const auto& [level, letter, name, landmark] : levels) {
    const QPointF rear = stance.At(-0.22, level), front = stance.At(0.4, level);
    p.setPen(Pen(kBlue, 1.6, Qt::DashLine));
    p.drawLine(rear, front);
    Letter(p, front + QPointF(16, 0), QString::fromLatin1(letter));
    Text(p, rear - QPointF(8, 0), QString::fromUtf8(name), 15, Qt::AlignRight | Qt::AlignVCenter);
    if (landmark) Dot(p, stance.At(*landmark, level), 4);
  }
  // The ulnar styloid, at the back of the wrist of the hanging arm.
  const QPointF wrist = stance.At(-0.02, kTrochanter);
  const QPointF note = stance.At(0.095, kTrochanter - 0.052);
  p.setPen(Pen(kInk, 1.2));
  p.drawLine(wrist, note - QPointF(3, 0));
  Dot(p, wrist, 4);
  Text(p, note, QStringLiteral("手関節（尺骨茎状突起）"), 14, Qt::AlignLeft | Qt::AlignVCenter);
  return s.Finish();
}

// The ideal standing posture with the line of gravity and five joint marks.
QImage Posture(int scale) {
  Sheet s(420, 470, scale);
  QPainter& p = s.p();
  const Stance stance{QPointF(200, 448), 410};
  DrawStandingBody(p, stance);
  p.setPen(Pen(kRed, 2.2));
  p.drawLine(stance.At(0, 1.06), stance.At(0, 0));
  const QPointF joints[] = {
      {-0.012, 0.905}, {0.0, 0.81}, {0.014, kTrochanter}, {-0.014, kKnee}, {-0.03, 0.04}};
  for (QPointF j : joints)
    Shape(p, Oval(stance.At(j.x(), j.y()), 7, 7), Qt::NoBrush, Pen(kBlue, 2.2));
  return s.Finish();
}

// The goniometer at the knee: a pivot, two translucent arms and the arc.
void Goniometer(QPainter& p, QPointF knee, double thigh, double shank) {
  for (double angle : {thigh, shank})
    Shape(p, Band({knee, knee + 105 * Heading(angle)}, 13), QColor(120, 150, 200, 90),
          Pen(QColor(60, 90, 150), 1));
  Shape(p, Arc(knee, 38, shank, thigh), Qt::NoBrush, Pen(kRed, 2));
  p.setPen(Pen(QColor(60, 90, 150), 1.4));
  p.setBrush(QColor(200, 215, 240));
  p.drawEllipse(knee, 9, 9);
}

// Right lower limb from the lateral side, knee flexed 60 degrees.
QImage KneeRomAxes(int scale) {
  Sheet s(460, 480, scale);
  QPainter& p = s.p();
  const double thigh = 60, shank = 120;  // headings: knee flexed 60 degrees
  const QPointF trochanter(140, 78), spine = trochanter + QPointF(72, -34);
  const QPointF knee = trochanter + 200 * Heading(thigh), ankle = knee + 190 * Heading(shank);
  const QPointF fibula = knee + 30 * Heading(shank) + 9 * Heading(shank + 90);
  const QPointF patella = knee + 36 * Heading((thigh + shank) / 2 - 90);
  const auto around = [](QPointF c, std::initializer_list<QPointF> offsets) {
    std::vector<QPointF> points;
    for (QPointF o : offsets) points.push_back(c + o);
    return Smooth(points, true);
  };
  Shape(p, around(trochanter, {{-34, -4}, {-18, -50}, {44, -60}, {88, -34}, {60, 4}, {10, 26}}),
        QColor(240, 240, 240), Pen(kGrey, 1.2, Qt::DashLine));  // the pelvis, behind
  const QPainterPath foot =
      around(ankle, {{-22, -16}, {-38, 18}, {-24, 30}, {128, 34}, {132, 22}, {22, -14}});
  Shape(p, Band({trochanter, knee}, 70).united(Band({knee, ankle}, 50)).united(foot), kSkin,
        Pen(kInk, 2));
  Goniometer(p, knee, thigh + 180, shank);
  const QPen axis = Pen(kBlue, 1.8);
  LabelledLine(p, knee, trochanter, QStringLiteral("A"), axis, 26);
  LabelledLine(p, fibula, ankle, QStringLiteral("B"), axis, 30);
  LabelledLine(p, spine, patella, QStringLiteral("C"), axis, 28);
  LabelledLine(p, ankle + QPointF(0, 44), QPointF(ankle.x(), 266), QStringLiteral("D"), axis);
  LabelledLine(p, ankle + QPointF(-22, 31), ankle + QPointF(128, 33), QStringLiteral("E"), axis,
               24);
  for (QPointF dot : {trochanter, spine, fibula, ankle, patella}) Dot(p, dot, 4.5);
  return s.Finish();
}

// Forearm horizontal, elbow at 90 degrees, a 50 N weight in the hand.
QImage ElbowLever(int scale) {
  Sheet s(540, 390, scale);
  QPainter& p = s.p();
  const QPointF elbow(90, 190), insertion(150, 190), hand(450, 190);
  const QPainterPath arm = Band({QPointF(90, 30), elbow}, 46).united(Band({elbow, hand}, 36));
  Shape(p, arm.united(Oval(hand, 26, 23)), kSkin, Pen(kInk, 2));
  Shape(p, Rounded(QRectF(430, 212, 40, 32), 4), kGrey, Pen(kInk, 1.6));
  Dot(p, elbow, 5);
  p.setPen(Pen(kInk, 1.8));
  p.setBrush(kShade);
  p.drawPolygon(
      QPolygonF({elbow + QPointF(0, 20), elbow + QPointF(-14, 46), elbow + QPointF(14, 46)}));
  Arrow(p, insertion - QPointF(0, 18), insertion - QPointF(0, 110), Pen(kRed, 3));
  Text(p, insertion - QPointF(-12, 100), QStringLiteral("屈筋"), 17,
       Qt::AlignLeft | Qt::AlignVCenter);
  Arrow(p, hand + QPointF(0, 56), hand + QPointF(0, 130), Pen(kRed, 3));
  Text(p, hand + QPointF(14, 112), QStringLiteral("50 N"), 17, Qt::AlignLeft | Qt::AlignVCenter);
  p.setPen(Pen(kGrey, 1, Qt::DotLine));
  for (const auto& [x, from, to] :
       {std::tuple{90.0, 238.0, 356.0}, {150.0, 212.0, 290.0}, {450.0, 326.0, 356.0}})
    p.drawLine(QPointF(x, from), QPointF(x, to));
  Arrow(p, QPointF(90, 280), QPointF(150, 280), Pen(kInk, 1.4), true);
  Text(p, QPointF(120, 266), QStringLiteral("5 cm"), 15);
  Arrow(p, QPointF(90, 348), QPointF(450, 348), Pen(kInk, 1.4), true);
  Text(p, QPointF(270, 334), QStringLiteral("30 cm"), 15);
  return s.Finish();
}

}  // namespace

FigureList BodyFigures(int scale) {
  return {{QStringLiteral("p1_cane_height.jpg"), CaneHeight(scale)},
          {QStringLiteral("k3_posture.jpg"), Posture(scale)},
          {QStringLiteral("p1_knee_rom_axes.jpg"), KneeRomAxes(scale)},
          {QStringLiteral("k3_elbow_lever.jpg"), ElbowLever(scale)}};
}

}  // namespace zelq::pictures::figure

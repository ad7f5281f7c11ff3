// The hand: a cock-up wrist splint, the flexor tendon zones and two finger
// deformities seen from the side.

#include <QTransform>
#include <array>

#include "pictures/FigureGroups.h"

namespace zelq::pictures::figure {

namespace {

const QColor kSplint(170, 195, 225);
const QColor kStrap(60, 100, 170);

// The hand of a wrist held in extension, in its own frame: the wrist at the
// origin, the hand along +x, dorsal up, fingers relaxed.
std::vector<QPointF> RelaxedHand() {
  return {{0, -38},  {60, -36}, {130, -30}, {175, -24}, {218, -10}, {242, 12}, {248, 34},
          {236, 44}, {205, 30}, {162, 24},  {128, 28},  {80, 42},   {20, 44},  {0, 40}};
}

// Forearm and hand from the thumb side, wrist extended 30 degrees, with a
// palmar splint held by two forearm straps and one over the back of the hand.
QImage WristSplint(int scale) {
  Sheet s(560, 360, scale);
  QPainter& p = s.p();
  const QTransform hand = QTransform().translate(280, 188).rotate(-30);
  std::vector<QPointF> skin = {{-10, 232}, {-10, 140}, {130, 144}, {250, 152}};
  for (QPointF q : RelaxedHand()) skin.push_back(hand.map(q));
  skin.insert(skin.end(), {{250, 226}, {130, 230}});
  Shape(p, Smooth(skin, true), kSkin, Pen(kInk, 2));
  Shape(p, hand.map(Band({QPointF(40, 26), QPointF(100, 34), QPointF(132, 42)}, 26)), kSkin,
        Pen(kInk, 1.6));  // the thumb, nearest to us
  Shape(p,
        Band({QPointF(120, 236), QPointF(262, 232), hand.map(QPointF(28, 50)),
              hand.map(QPointF(118, 38))},
             9),
        kSplint, Pen(kBlue, 1.4));
  for (double x : {150.0, 230.0})
    Shape(p, Band({QPointF(x, 138), QPointF(x + 2, 242)}, 15), kStrap, Pen(kInk, 1));
  Shape(p, hand.map(Band({QPointF(78, -42), QPointF(78, 48)}, 15)), kStrap, Pen(kInk, 1));
  return s.Finish();
}

// The index finger from the palm side, finger up, divided into zones A-E.
QImage FlexorZones(int scale) {
  Sheet s(480, 460, scale);
  QPainter& p = s.p();
  const QPainterPath finger = Band({QPointF(205, 40), QPointF(205, 200)}, 44);
  const QPainterPath palm = Smooth({{150, 300},
                                    {140, 250},
                                    {160, 205},
                                    {210, 192},
                                    {300, 196},
                                    {330, 215},
                                    {335, 270},
                                    {318, 312},
                                    {312, 470},
                                    {168, 470},
                                    {160, 330}},
                                   true);
  Shape(p, palm.united(finger), kSkin, Pen(kInk, 2));
  p.fillRect(QRectF(158, 310, 158, 35), QColor(150, 150, 150, 150));
  p.setPen(Pen(QColor(170, 120, 90), 1.4));
  for (double y : {62.0, 118.0, 186.0}) p.drawLine(QPointF(190, y), QPointF(220, y));
  p.drawPath(Smooth({{165, 222}, {240, 208}, {325, 222}}, false));
  const double bounds[] = {18, 90, 212, 310, 345, 450};
  p.setPen(Pen(kBlue, 1.5, Qt::DashLine));
  for (int i = 1; i < 5; ++i) p.drawLine(QPointF(120, bounds[i]), QPointF(372, bounds[i]));
  const char* letters = "ABCDE";
  for (int i = 0; i < 5; ++i)
    Bracket(p, QPointF(385, bounds[i] + 3), QPointF(385, bounds[i + 1] - 3), -9,
            QString(QChar::fromLatin1(letters[i])), 18);
  return s.Finish();
}

// A finger from the side, fingertip to the right: `flexion` at MP, PIP and
// DIP in degrees (negative for hyperextension).
QImage FingerSide(std::array<double, 3> flexion, int scale) {
  Sheet s(540, 380, scale);
  QPainter& p = s.p();
  const double lengths[] = {125, 80, 58};
  std::vector<QPointF> joints = {QPointF(30, 150), QPointF(210, 150)};
  std::vector<double> headings = {0};
  for (int i = 0; i < 3; ++i) {
    headings.push_back(headings.back() + flexion[size_t(i)]);
    joints.push_back(joints.back() + lengths[i] * Heading(headings.back()));
  }
  const QPainterPath finger = Band({joints[0], joints[1]}, 76)
                                  .united(Band({joints[1], joints[2], joints[3], joints[4]}, 46));
  Shape(p, finger, kSkin, Pen(kInk, 2));
  const double d = headings[3] - 90;  // dorsal side of the distal phalanx
  Shape(p,
        Band({joints[3] + 0.45 * (joints[4] - joints[3]) + 17 * Heading(d),
              joints[4] - 0.1 * (joints[4] - joints[3]) + 17 * Heading(d)},
             7),
        QColor(255, 215, 220), Pen(kInk, 1));  // the nail
  Shape(p, Band(joints, 13), kBone, Pen(kInk, 1.4));
  const char* names[] = {"MP", "PIP", "DIP"};
  for (int i = 1; i <= 3; ++i) {
    Shape(p, Oval(joints[size_t(i)], 8, 8), Qt::white, Pen(kInk, 1.8));
    const QPointF dorsal = Heading((headings[size_t(i) - 1] + headings[size_t(i)]) / 2 - 90);
    Text(p, joints[size_t(i)] + (i == 1 ? 58 : 46) * dorsal, QString::fromLatin1(names[i - 1]), 17);
  }
  Sides(p, QPointF(270, 28), QStringLiteral("背側"), QPointF(270, 350), QStringLiteral("掌側"));
  return s.Finish();
}

}  // namespace

FigureList HandFigures(int scale) {
  return {{QStringLiteral("o1_wrist_splint.jpg"), WristSplint(scale)},
          {QStringLiteral("o3_flexor_zones.jpg"), FlexorZones(scale)},
          {QStringLiteral("o3_finger_deformity.jpg"), FingerSide({0, 70, -20}, scale)},
          {QStringLiteral("o3_claw_hand.jpg"), FingerSide({-20, 60, 30}, scale)}};
}

}  // namespace zelq::pictures::figure

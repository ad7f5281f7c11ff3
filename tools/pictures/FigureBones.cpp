// Bones and joints: the knee in the sagittal plane, fractures of the
// proximal femur and of the distal radius, and the carpal bones.

#include <QTransform>

#include "pictures/FigureGroups.h"

namespace zelq::pictures::figure {

namespace {

const QPen kBoneLine = Pen(kInk, 2);

void DrawBone(QPainter& p, const std::vector<QPointF>& outline) {
  Shape(p, Smooth(outline, true), kBone, kBoneLine);
}

// A ligament or tendon as a coloured band with a darker edge.
void Ligament(QPainter& p, QPointF from, QPointF to, double width, const QColor& colour) {
  Shape(p, Band({from, to}, width), colour, Pen(colour.darker(160), 1.2));
}

using Outline = std::vector<QPointF>;

// clang-format off
const Outline kFemurEnd = {{212, -10}, {208, 90}, {195, 150}, {174, 192}, {176, 226}, {200, 244},
                           {245, 250}, {290, 243}, {318, 222}, {325, 195}, {312, 150}, {298, 90},
                           {296, -10}};
const Outline kTibiaTop = {{170, 258}, {176, 278}, {205, 312}, {215, 440}, {285, 440}, {292, 340},
                           {320, 306}, {333, 288}, {330, 268}, {338, 258}, {250, 256}};
// clang-format on

// Right knee in extension from the lateral side, anterior to the right.
QImage KneeLigaments(int scale) {
  Sheet s(520, 430, scale);
  QPainter& p = s.p();
  Shape(p, Oval(QPointF(196, 300), 18, 14), QColor(236, 236, 236),
        Pen(kGrey, 1.2));  // fibular head
  DrawBone(p, kFemurEnd);
  DrawBone(p, kTibiaTop);
  Shape(p, QTransform().translate(346, 180).rotate(8).map(Oval(QPointF(0, 0), 16, 38)), kBone,
        kBoneLine);
  Shape(p, Smooth({{170, 256}, {206, 256}, {174, 238}}, true), QColor(150, 190, 120),
        Pen(kGreen, 1.2));
  Ligament(p, QPointF(343, 218), QPointF(322, 300), 11, QColor(215, 190, 140));
  Ligament(p, QPointF(350, 142), QPointF(318, 28), 13, QColor(215, 190, 140));
  Ligament(p, QPointF(268, 256), QPointF(215, 208), 9, kRed);
  Ligament(p, QPointF(202, 266), QPointF(262, 205), 9, kBlue);
  Leader(p, QPointF(223, 215), QPointF(110, 170), QStringLiteral("A"));
  Leader(p, QPointF(207, 261), QPointF(110, 300), QStringLiteral("B"));
  Leader(p, QPointF(333, 262), QPointF(420, 275), QStringLiteral("C"));
  Leader(p, QPointF(338, 100), QPointF(420, 90), QStringLiteral("D"));
  Leader(p, QPointF(180, 250), QPointF(110, 236), QStringLiteral("E"));
  Sides(p, QPointF(60, 410), QStringLiteral("後方"), QPointF(460, 410), QStringLiteral("前方"), 16);
  return s.Finish();
}

// Proximal right femur from the front, medial to the right; dashed A-E are
// fracture lines.
QImage FemurFracture(int scale) {
  Sheet s(480, 450, scale);
  QPainter& p = s.p();
  const QPainterPath femur =
      Smooth({{165, 460}, {165, 260}, {162, 200}, {154, 160}, {148, 118}, {154, 92},  {170, 82},
              {192, 86},  {212, 112}, {240, 110}, {290, 80},  {296, 132}, {268, 160}, {246, 190},
              {242, 216}, {252, 230}, {264, 240}, {256, 252}, {240, 258}, {236, 290}, {235, 460}},
             true)
          .united(Oval(QPointF(322, 100), 44, 44));
  Shape(p, femur, kBone, kBoneLine);
  p.save();
  p.translate(292, 118);
  p.rotate(-36);
  Shape(p, Oval(QPointF(0, 0), 84, 62), Qt::NoBrush, Pen(kGrey, 1.6, Qt::DotLine));
  p.restore();
  const QPen fracture = Pen(kRed, 2.6, Qt::DashLine);
  const QPointF across = Heading(54);  // across the neck, whose axis runs at -36 degrees
  LabelledLine(p, QPointF(293, 120) + 36 * across, QPointF(293, 120) - 36 * across,
               QStringLiteral("A"), fracture, 6);
  LabelledLine(p, QPointF(180, 100), QPointF(262, 240), QStringLiteral("B"), fracture, 6);
  LabelledLine(p, QPointF(152, 282), QPointF(248, 282), QStringLiteral("C"), fracture, 6);
  LabelledLine(p, QPointF(152, 392), QPointF(248, 392), QStringLiteral("D"), fracture, 6);
  LabelledLine(p, QPointF(206, 96), QPointF(146, 126), QStringLiteral("E"), fracture, 6);
  return s.Finish();
}

// The hand beyond a distal radius fracture, in its own frame: the fracture
// at the origin on the radius axis, the hand along +x, dorsal up.
std::vector<QPointF> DistalOutline() {
  return {{0, -56},  {50, -54}, {120, -48}, {200, -40}, {260, -30}, {306, -14}, {318, 2},
          {300, 16}, {250, 22}, {200, 30},  {130, 50},  {80, 58},   {30, 56},   {0, 54}};
}

// The distal fragment, the carpus and a metacarpal in the hand's frame.
void DrawDistalBones(QPainter& p, const QTransform& hand) {
  const std::vector<QPointF> fragment = {{-3, -17}, {5, -10}, {-3, -2},  {5, 6},   {-2, 17},
                                         {34, 22},  {44, 14}, {44, -16}, {34, -24}};
  Shape(p, hand.map(Smooth(fragment, true)), kBone, kBoneLine);
  Shape(p, hand.map(Rounded(QRectF(50, -26, 42, 48), 14)), kBone, kBoneLine);
  Shape(p, hand.map(Band({QPointF(98, -6), QPointF(196, -14)}, 14)), kBone, kBoneLine);
}

// A Colles fracture from the radial side: the distal fragment and the hand
// displaced and tilted dorsally, a step on the back of the wrist.
QImage RadiusFracture(int scale) {
  Sheet s(580, 360, scale);
  QPainter& p = s.p();
  const QTransform hand = QTransform().translate(250, 160).rotate(-10);
  std::vector<QPointF> skin = {{0, 240}, {0, 120}, {120, 124}, {232, 132}};
  for (QPointF q : DistalOutline()) skin.push_back(hand.map(q));
  skin.insert(skin.end(), {{232, 230}, {120, 236}});
  Shape(p, Smooth(skin, true), kSkin, Pen(kInk, 2));
  Shape(p, hand.map(Band({QPointF(40, 32), QPointF(110, 40), QPointF(150, 46)}, 24)), kSkin,
        Pen(kInk, 1.6));  // the thumb
  Shape(p, Band({QPointF(0, 198), QPointF(292, 200)}, 22), QColor(238, 238, 238),
        Pen(kGrey, 1.2, Qt::DashLine));  // the ulna, behind and intact
  Shape(p,
        Smooth({{-10, 160}, {250, 160}, {256, 166}, {248, 174}, {256, 182}, {250, 192}, {-10, 192}},
               true),
        kBone, kBoneLine);
  DrawDistalBones(p, hand);
  Sides(p, QPointF(290, 30), QStringLiteral("背側"), QPointF(290, 330), QStringLiteral("掌側"));
  return s.Finish();
}

// The radius, the ulna and the carpal bones of a wrist from the palm side,
// drawn with the radial side on the left (as a left hand shows it) and
// mirrored when drawn: proximal row scaphoid, lunate, triquetrum; distal row
// trapezium, trapezoid, capitate, hamate.
// clang-format off
const Outline kWristBones[] = {
    {{110, 470}, {96, 380}, {100, 360}, {150, 372}, {200, 378}, {250, 380}, {262, 392}, {258, 470}},
    {{290, 470}, {288, 405}, {300, 392}, {330, 388}, {350, 378}, {360, 398}, {350, 470}},
    {{112, 345}, {130, 360}, {165, 352}, {185, 320}, {192, 288}, {180, 274}, {158, 282}, {128, 315}},
    {{198, 346}, {225, 360}, {252, 348}, {256, 318}, {244, 304}, {222, 314}, {202, 312}, {192, 328}},
    {{262, 332}, {275, 346}, {318, 332}, {330, 302}, {305, 290}, {268, 302}},
    {{95, 285}, {110, 300}, {140, 296}, {154, 262}, {142, 234}, {110, 228}, {92, 250}},
    {{150, 252}, {160, 268}, {184, 262}, {194, 232}, {186, 210}, {158, 208}, {148, 226}},
    {{194, 212}, {196, 250}, {190, 278}, {206, 302}, {232, 298}, {242, 272}, {250, 234}, {250, 204},
     {222, 192}},
    {{256, 210}, {254, 242}, {258, 272}, {272, 284}, {294, 276}, {308, 248}, {304, 218}, {284, 206}}};
// clang-format on

// Right carpal bones from the palm side, fingers up: the thumb (radial side)
// is on the right, as one sees the palm of one's own right hand. The
// outlines above are mirrored about the sheet's vertical centre line; the
// letters are only moved to their mirrored places, not written mirrored.
QImage CarpalBones(int scale) {
  constexpr int kWidth = 520;
  Sheet s(kWidth, 460, scale);
  QPainter& p = s.p();
  const QTransform mirror = QTransform::fromTranslate(kWidth, 0).scale(-1, 1);
  const auto bone = [&](const QPainterPath& shape, const QColor& fill) {
    Shape(p, mirror.map(shape), fill, kBoneLine);
  };
  const std::pair<QPointF, QPointF> metacarpals[] = {{{125, 232}, {84, 128}},
                                                     {{172, 210}, {156, 70}},
                                                     {{222, 200}, {225, 60}},
                                                     {{276, 208}, {286, 70}},
                                                     {{302, 216}, {338, 96}}};
  for (const auto& [base, head] : metacarpals) bone(Band({base, head}, 30), kBone);
  for (const Outline& outline : kWristBones) bone(Smooth(outline, true), kBone);
  bone(Oval(QPointF(286, 252), 9, 7), QColor(225, 215, 190));    // hook of the hamate
  bone(Oval(QPointF(314, 332), 18, 14), QColor(238, 228, 200));  // pisiform, in front
  Letters(p, {mirror.map(QPointF(158, 316)), mirror.map(QPointF(226, 334)),
              mirror.map(QPointF(286, 312)), mirror.map(QPointF(314, 333)),
              mirror.map(QPointF(221, 250))});
  Sides(p, QPointF(50, 420), QStringLiteral("尺側"), QPointF(470, 420), QStringLiteral("橈側"));
  return s.Finish();
}

}  // namespace

FigureList BoneFigures(int scale) {
  return {{QStringLiteral("p3_knee_ligaments.jpg"), KneeLigaments(scale)},
          {QStringLiteral("p3_femur_fracture.jpg"), FemurFracture(scale)},
          {QStringLiteral("p3_radius_fracture.jpg"), RadiusFracture(scale)},
          {QStringLiteral("k1_carpal_bones.jpg"), CarpalBones(scale)}};
}

}  // namespace zelq::pictures::figure

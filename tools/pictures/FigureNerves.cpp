// The nervous system: the left hemisphere from the side, a cross-section of
// the cervical cord and the arteries at the base of the brain.

#include <QTransform>

#include "pictures/FigureGroups.h"

namespace zelq::pictures::figure {

namespace {

const QColor kBrain(246, 226, 222);
const QColor kGreyMatter(190, 190, 200);

// clang-format off
const std::vector<QPointF> kHemisphere = {
    {60, 205}, {90, 120}, {170, 62}, {270, 48}, {380, 72}, {460, 130}, {488, 192}, {462, 250},
    {400, 268}, {330, 280}, {250, 300}, {170, 292}, {138, 262}, {95, 258}};
// The central and lateral sulci, then the precentral, postcentral, superior
// and inferior frontal, superior temporal and intraparietal sulci.
const std::vector<QPointF> kSulci[] = {
    {{302, 52}, {282, 110}, {266, 160}, {242, 214}}, {{146, 258}, {230, 236}, {300, 218}, {372, 196}},
    {{262, 54}, {244, 112}, {226, 160}, {214, 200}}, {{340, 62}, {322, 118}, {306, 166}, {286, 206}},
    {{118, 150}, {180, 122}, {238, 106}}, {{104, 210}, {160, 194}, {222, 184}},
    {{176, 284}, {280, 260}, {398, 230}}, {{356, 100}, {400, 150}, {450, 168}}};
// clang-format on

// Left hemisphere from the left: frontal pole left, occipital pole right.
QImage BrainLateral(int scale) {
  Sheet s(540, 410, scale);
  QPainter& p = s.p();
  const QColor below(236, 230, 220);
  Shape(p, Oval(QPointF(410, 300), 70, 42), below, Pen(kInk, 1.8));  // cerebellum
  Shape(p, Band({QPointF(322, 262), QPointF(330, 330), QPointF(326, 400)}, 44), below,
        Pen(kInk, 1.8));  // brainstem
  Shape(p, Smooth(kHemisphere, true), kBrain, Pen(kInk, 2.6));
  for (size_t i = 0; i < std::size(kSulci); ++i)
    Shape(p, Smooth(kSulci[i], false), Qt::NoBrush,
          i < 2 ? Pen(QColor(90, 40, 40), 3) : Pen(QColor(120, 70, 70), 1.8));
  Letters(p, {{255, 140}, {295, 142}, {180, 224}, {352, 226}, {462, 192}});
  Sides(p, QPointF(60, 380), QStringLiteral("前"), QPointF(490, 380), QStringLiteral("後"));
  return s.Finish();
}

// The grey matter butterfly about the midline x = 260.
QPainterPath GreyMatter() {
  const std::vector<QPointF> left = {{260, 178}, {242, 166}, {224, 122}, {210, 80},  {198, 90},
                                     {204, 140}, {192, 186}, {160, 226}, {150, 258}, {168, 288},
                                     {205, 290}, {235, 262}, {260, 240}};
  std::vector<QPointF> outline(left.begin(), left.end());
  for (auto q = left.rbegin() + 1; q + 1 != left.rend(); ++q)
    outline.push_back(QPointF(520 - q->x(), q->y()));
  return Smooth(outline, true);
}

// Cervical cord in cross-section, posterior up; letters on the left half.
QImage SpinalCord(int scale) {
  Sheet s(520, 410, scale);
  QPainter& p = s.p();
  const QPainterPath cord =
      Oval(QPointF(260, 200), 190, 128)
          .subtracted(Smooth({{252, 332}, {256, 296}, {260, 290}, {264, 296}, {268, 332}}, true));
  Shape(p, cord, QColor(250, 248, 240), Pen(kInk, 2.4));
  const QPainterPath grey = GreyMatter();
  QPainterPath dorsal =
      Smooth({{212, 60}, {224, 122}, {260, 180}, {296, 122}, {308, 60}, {260, 66}}, true)
          .intersected(cord)
          .subtracted(grey);
  Shape(p, dorsal, QBrush(QColor(160, 180, 220)), Qt::NoPen);
  p.setPen(Pen(kInk, 1.2));
  p.drawLine(QPointF(260, 72), QPointF(260, 176));
  Shape(p, grey, kGreyMatter, Pen(kInk, 1.8));
  Shape(p, Oval(QPointF(260, 205), 5, 5), Qt::white, Pen(kInk, 1.2));
  for (QPointF tract : {QPointF(150, 150), QPointF(108, 240)})
    Shape(p, Oval(tract, 30, 22), QColor(235, 225, 245), Pen(kBlue, 1.4, Qt::DashLine));
  Letters(p, {{240, 112}, {150, 150}, {108, 240}, {184, 262}});
  Leader(p, QPointF(212, 116), QPointF(168, 78), QStringLiteral("E"));
  Sides(p, QPointF(260, 40), QStringLiteral("後"), QPointF(260, 360), QStringLiteral("前"), 20);
  return s.Finish();
}

// One artery: a dark rim and a red core along `path`.
void Vessel(QPainter& p, const QPainterPath& path, double width) {
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen(QColor(120, 20, 20), width + 3));
  p.drawPath(path);
  p.setPen(Pen(QColor(220, 70, 60), width));
  p.drawPath(path);
}

QPainterPath Line(std::initializer_list<QPointF> points) {
  return Smooth(std::vector<QPointF>(points), false);
}

// The arterial circle from below, front at the top; one half mirrored.
void DrawArteryHalf(QPainter& p, double side) {
  const auto at = [side](double dx, double y) { return QPointF(240 + side * dx, y); };
  Vessel(p, Line({at(45, 172), at(16, 112), at(12, 60), at(22, 20)}), 8);  // anterior cerebral
  Vessel(p, Line({at(45, 172), at(120, 168), at(200, 150)}), 10);          // middle cerebral
  Vessel(p, Line({at(45, 172), at(42, 210), at(40, 250)}), 5);  // posterior communicating
  Vessel(p, Line({at(0, 262), at(40, 252), at(120, 280), at(190, 320)}), 9);  // posterior cerebral
  Vessel(p, Line({at(44, 440), at(30, 400), at(6, 372)}), 9);                 // vertebral
  Shape(p, Oval(at(45, 172), 12, 12), QColor(230, 130, 120), Pen(QColor(120, 20, 20), 2));
}

QImage CerebralArteries(int scale) {
  Sheet s(480, 450, scale);
  QPainter& p = s.p();
  DrawArteryHalf(p, -1);
  DrawArteryHalf(p, 1);
  Vessel(p, Line({QPointF(228, 112), QPointF(252, 112)}), 6);   // anterior communicating
  Vessel(p, Line({QPointF(240, 372), QPointF(240, 262)}), 12);  // basilar
  Leader(p, QPointF(252, 46), QPointF(320, 40), QStringLiteral("A"));
  Leader(p, QPointF(390, 160), QPointF(420, 120), QStringLiteral("B"));
  Leader(p, QPointF(370, 288), QPointF(410, 250), QStringLiteral("C"));
  Leader(p, QPointF(240, 320), QPointF(310, 330), QStringLiteral("D"));
  Leader(p, QPointF(274, 412), QPointF(330, 410), QStringLiteral("E"));
  Sides(p, QPointF(40, 24), QStringLiteral("前"), QPointF(40, 430), QStringLiteral("後"));
  return s.Finish();
}

}  // namespace

FigureList NerveFigures(int scale) {
  return {{QStringLiteral("k1_brain_lateral.jpg"), BrainLateral(scale)},
          {QStringLiteral("k1_spinal_cord.jpg"), SpinalCord(scale)},
          {QStringLiteral("k4_cerebral_arteries.jpg"), CerebralArteries(scale)}};
}

}  // namespace zelq::pictures::figure

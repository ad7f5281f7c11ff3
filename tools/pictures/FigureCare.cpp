// Care and development: the parts of a wheelchair, wheelchair places for a
// transfer, and two postural reactions of the infant.

#include <QTransform>

#include "pictures/FigureGroups.h"

namespace zelq::pictures::figure {

namespace {

const QColor kFrame(70, 70, 80);
const QColor kAdultSkin(232, 196, 164);

void Tube(QPainter& p, std::initializer_list<QPointF> points, double width = 5) {
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen(kFrame, width));
  p.drawPolyline(QPolygonF(QList<QPointF>(points)));
}

// The rear wheel with its hand rim, spokes and hub.
void RearWheel(QPainter& p, QPointF hub) {
  p.setPen(Pen(kGrey, 1));
  for (int a = 0; a < 180; a += 30) p.drawLine(hub + 80 * Heading(a), hub - 80 * Heading(a));
  Shape(p, Oval(hub, 100, 100), Qt::NoBrush, Pen(kInk, 7));
  Shape(p, Oval(hub, 86, 86), Qt::NoBrush, Pen(kBlue, 3));
  Shape(p, Oval(hub, 7, 7), kFrame, Pen(kInk, 1));
}

// A standard wheelchair from the side, facing left.
QImage Wheelchair(int scale) {
  Sheet s(520, 420, scale);
  QPainter& p = s.p();
  const QPointF hub(330, 295);
  p.setPen(Pen(kInk, 1.5));
  p.drawLine(QPointF(20, 400), QPointF(500, 400));
  RearWheel(p, hub);
  Tube(p, {{350, 85}, {386, 80}}, 8);  // push handle
  Tube(p, {{335, 215}, {350, 85}});    // back post
  Shape(p, Band({QPointF(340, 205), QPointF(351, 100)}, 14), QColor(90, 110, 150), Pen(kInk, 1));
  Tube(p, {{180, 215}, {335, 215}, {330, 352}, {172, 336}, {180, 215}});  // side frame
  Tube(p, {{330, 356}, {448, 356}}, 6);                                   // tipping lever
  Shape(p, Rounded(QRectF(168, 198, 172, 16), 5), QColor(90, 110, 150), Pen(kInk, 1));
  Tube(p, {{215, 160}, {215, 200}});
  Tube(p, {{310, 160}, {310, 200}});
  Shape(p, Rounded(QRectF(198, 146, 126, 14), 6), QColor(60, 60, 60), Pen(kInk, 1));
  Tube(p, {{178, 226}, {124, 344}});  // leg rest
  Shape(p, Rounded(QRectF(90, 342, 54, 9), 2), QColor(60, 60, 60), Pen(kInk, 1));
  Tube(p, {{172, 336}, {160, 372}}, 4);  // caster fork
  Shape(p, Oval(QPointF(160, 374), 23, 23), QColor(200, 200, 200), Pen(kInk, 4));
  Leader(p, hub + 86 * Heading(-40), QPointF(470, 190), QStringLiteral("A"));
  Leader(p, QPointF(262, 148), QPointF(250, 100), QStringLiteral("B"));
  Leader(p, QPointF(442, 356), QPointF(484, 330), QStringLiteral("C"));
  Leader(p, QPointF(100, 346), QPointF(52, 312), QStringLiteral("D"));
  Leader(p, QPointF(144, 390), QPointF(86, 404), QStringLiteral("E"));
  return s.Finish();
}

// A wheelchair from above at `centre`, its front (footrest end, marked by
// the triangle) pointing to screen angle `front`.
void ChairFromAbove(QPainter& p, QPointF centre, double front, const QString& letter,
                    QPointF letterAt) {
  p.save();
  p.translate(centre);
  p.rotate(front + 90);
  Shape(p, QPainterPath(Rounded(QRectF(-18, -24, 36, 50), 3)), QColor(225, 232, 245),
        Pen(kInk, 1.6));
  p.fillRect(QRectF(-25, -16, 6, 40), kFrame);
  p.fillRect(QRectF(19, -16, 6, 40), kFrame);
  p.fillRect(QRectF(-20, 24, 40, 6), kFrame);
  p.setPen(Pen(kInk, 1.2));
  p.setBrush(kInk);
  p.drawPolygon(QPolygonF({QPointF(-11, -27), QPointF(11, -27), QPointF(0, -42)}));
  p.restore();
  Letter(p, letterAt, letter);
}

// A right hemiplegic person on the bed edge, from above, and five places.
QImage Transfer(int scale) {
  Sheet s(520, 460, scale);
  QPainter& p = s.p();
  Shape(p, QPainterPath(Rounded(QRectF(30, 10, 200, 440), 6)), QColor(245, 245, 235), Pen(kInk, 2));
  Shape(p, Rounded(QRectF(62, 24, 136, 48), 14), Qt::white, Pen(kInk, 1.5));
  const QPointF head(222, 230);
  Shape(p, Oval(head, 16, 16), kSkin, Pen(kInk, 2));
  Shape(p, Arc(head + QPointF(8, 0), 36, 105, 255), Qt::NoBrush, Pen(kInk, 3));
  p.setPen(Pen(kInk, 3));
  for (double y : {212.0, 248.0}) p.drawLine(QPointF(238, y), QPointF(292, y));
  Sides(p, QPointF(262, 180), QStringLiteral("L"), QPointF(262, 282), QStringLiteral("R"));
  Text(p, QPointF(278, 282), QStringLiteral("麻痺側"), 16, Qt::AlignLeft | Qt::AlignVCenter);
  ChairFromAbove(p, QPointF(282, 124), 120, QStringLiteral("A"), QPointF(336, 118));
  ChairFromAbove(p, QPointF(282, 336), 240, QStringLiteral("B"), QPointF(336, 342));
  ChairFromAbove(p, QPointF(450, 230), 180, QStringLiteral("C"), QPointF(450, 288));
  ChairFromAbove(p, QPointF(264, 46), -90, QStringLiteral("D"), QPointF(312, 46));
  ChairFromAbove(p, QPointF(264, 414), 90, QStringLiteral("E"), QPointF(312, 414));
  return s.Finish();
}

// A limb or trunk part of a drawn child: a skin band with an outline.
void Limb(QPainter& p, std::initializer_list<QPointF> joints, double width,
          const QColor& skin = kSkin) {
  Shape(p, Band(std::vector<QPointF>(joints), width), skin, Pen(kInk, 1.8));
}

// An infant on its back from above, face turned to its right (the left of
// the drawing): fencing posture.
QImage Atnr(int scale) {
  Sheet s(480, 450, scale);
  QPainter& p = s.p();
  Limb(p, {{222, 268}, {206, 345}, {196, 420}}, 20);  // right leg, extended
  Limb(p, {{258, 268}, {332, 306}, {296, 378}}, 20);  // left leg, flexed
  Limb(p, {{206, 148}, {140, 176}, {78, 204}}, 16);   // right arm, extended
  Limb(p, {{274, 148}, {350, 172}, {304, 82}}, 16);   // left arm, flexed
  Shape(p, Oval(QPointF(240, 205), 42, 82), kSkin, Pen(kInk, 2));
  Shape(p, Oval(QPointF(240, 88), 36, 36), kSkin, Pen(kInk, 2));
  Shape(p, Smooth({{206, 80}, {196, 90}, {208, 96}}, false), Qt::NoBrush, Pen(kInk, 1.8));  // nose
  Dot(p, QPointF(218, 74), 3.2);
  p.setPen(Pen(kInk, 1.6));
  p.drawLine(QPointF(212, 106), QPointF(222, 108));
  Shape(p, Arc(QPointF(262, 92), 8, -80, 100), Qt::NoBrush, Pen(kInk, 1.6));  // ear
  CurveArrow(p, QPointF(276, 44), QPointF(258, 18), QPointF(222, 18), QPointF(202, 44),
             Pen(kRed, 2.6));
  Sides(p, QPointF(52, 40), QStringLiteral("右"), QPointF(428, 40), QStringLiteral("左"), 22);
  return s.Finish();
}

// Held prone on the examiner's hand: head up, trunk and legs extended.
QImage Landau(int scale) {
  Sheet s(520, 380, scale);
  QPainter& p = s.p();
  p.setPen(Pen(kGrey, 1.2, Qt::DashLine));
  p.drawLine(QPointF(20, 188), QPointF(500, 188));
  Limb(p, {{172, 192}, {108, 190}, {46, 184}}, 20);  // legs, extended
  Limb(p, {{172, 184}, {110, 180}, {50, 176}}, 18);
  Limb(p, {{320, 188}, {326, 236}, {356, 232}}, 14);  // arm, loosely flexed
  Shape(p,
        Band({QPointF(172, 186), QPointF(246, 194), QPointF(322, 182)}, 50)
            .united(Band({QPointF(322, 180), QPointF(356, 156)}, 22)),
        kSkin, Pen(kInk, 2));
  Shape(p, Oval(QPointF(378, 138), 30, 30), kSkin, Pen(kInk, 2));
  Dot(p, QPointF(392, 132), 3);
  Limb(p, {{112, 380}, {196, 250}}, 34, kAdultSkin);  // the examiner's forearm, palm up
  Shape(p,
        Smooth({{184, 236}, {240, 222}, {296, 220}, {316, 228}, {300, 240}, {246, 246}, {200, 262}},
               true),
        kAdultSkin, Pen(kInk, 1.8));
  return s.Finish();
}

}  // namespace

FigureList CareFigures(int scale) {
  return {{QStringLiteral("o1_wheelchair.jpg"), Wheelchair(scale)},
          {QStringLiteral("o1_transfer.jpg"), Transfer(scale)},
          {QStringLiteral("o5_atnr.jpg"), Atnr(scale)},
          {QStringLiteral("o5_landau.jpg"), Landau(scale)}};
}

}  // namespace zelq::pictures::figure

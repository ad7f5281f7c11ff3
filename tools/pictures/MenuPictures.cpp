/*
 * Draws the menu's title artwork and remaining-count board. Each function makes a Canvas at the
 * given scale, paints in fixed units and returns the image. The title layers a sky gradient, a
 * translucent title panel, a knee diagram and an answer sheet, then a caption. The board is a dark
 * rounded panel with a white field and a pencil beside it.
 */
#include "pictures/MenuPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "pictures/Canvas.h"

namespace zelq::pictures {

namespace {

QFont Gothic(int pixels, bool bold = false) {
  QFont f(QStringLiteral("IPAPGothic"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// A vertical gradient from deep blue at the top through pale blue to near white at the bottom.
void DrawSky(QPainter& p, const QRect& r) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0.0, QColor(40, 110, 190));
  g.setColorAt(0.6, QColor(150, 205, 240));
  g.setColorAt(1.0, QColor(235, 250, 235));
  p.fillRect(r, g);
}

// A stylised leg in side view with the knee's range of motion drawn as an arc.
void DrawKneeDiagram(QPainter& p, QPointF hip) {
  // The knee is 120 below the hip and the ankle 70 right and 95 below the knee, so the shank leans
  // forward about 36 degrees.
  const QPointF knee = hip + QPointF(0, 120);
  const QPointF ankle = knee + QPointF(70, 95);
  // The dashed vertical below the knee is the reference line the arc measures from.
  p.setPen(QPen(QColor(255, 255, 255, 200), 2, Qt::DashLine));
  p.drawLine(knee, knee + QPointF(0, 118));
  p.setPen(QPen(QColor(30, 60, 120), 16, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hip, knee);
  p.drawLine(knee, ankle);
  p.drawLine(ankle, ankle + QPointF(38, -6));
  p.setBrush(QColor(250, 200, 80));
  p.setPen(QPen(QColor(30, 60, 120), 3));
  for (QPointF joint : {hip, knee, ankle}) p.drawEllipse(joint, 11, 11);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(220, 60, 60), 3));
  // Qt angles are in sixteenths of a degree, counterclockwise from 3 o'clock. Starting at -90
  // (straight down) and spanning 36 sweeps from the vertical towards the shank at atan(70/95),
  // about 36 degrees.
  p.drawArc(QRectF(knee - QPointF(55, 55), QSizeF(110, 110)), -90 * 16, 36 * 16);
  p.setFont(Gothic(16, true));
  p.setPen(QColor(220, 60, 60));
  p.drawText(knee + QPointF(22, 78), QStringLiteral("ROM"));
}

// A hand holding a pen over a sheet: the occupational side of the programme.
void DrawAnswerSheet(QPainter& p, QRectF sheet) {
  p.setPen(QPen(QColor(90, 90, 90), 2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(sheet, 6, 6);
  p.setFont(Gothic(15));
  // Five rows 28 apart, with baselines 30 to 142 below the top inside the 165-high sheet. The
  // third row's bubble is filled as the marked answer.
  for (int i = 0; i < 5; ++i) {
    const QPointF row = sheet.topLeft() + QPointF(18, 30 + i * 28);
    p.setPen(QColor(60, 60, 60));
    p.drawText(row, QString::number(i + 1));
    p.setBrush(i == 2 ? QColor(30, 60, 120) : Qt::white);
    p.drawEllipse(row + QPointF(28, -5), 9, 9);
    p.setBrush(Qt::NoBrush);
    p.drawLine(row + QPointF(48, -5), row + QPointF(sheet.width() - 40, -5));
  }
}

// A small pencil leaning beside the count's white field.
void DrawPencil(QPainter& p, QPointF tip) {
  p.save();
  p.translate(tip);
  // Turned -60 degrees about the tip: the point spans 0 to 8 along the pencil, the body 8 to 34
  // and the pink end 34 to 39.
  p.rotate(-60);
  p.setPen(QPen(QColor(60, 40, 20), 1));
  p.setBrush(QColor(250, 200, 60));
  p.drawRect(QRectF(8, -4, 26, 8));
  p.setBrush(QColor(240, 220, 180));
  p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(8, -4), QPointF(8, 4)}));
  p.setBrush(QColor(230, 120, 130));
  p.drawRect(QRectF(34, -4, 5, 8));
  p.restore();
}

}  // namespace

QImage TitleArtwork(int scale) {
  QImage img = Canvas({550, 520}, scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  DrawSky(p, Whole(img));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 215));
  p.drawRoundedRect(QRectF(30, 28, 490, 150), 18, 18);
  p.setPen(QColor(30, 60, 120));
  p.setFont(Gothic(22, true));
  p.drawText(QRectF(30, 40, 490, 34), Qt::AlignCenter, QStringLiteral("理学療法士・作業療法士"));
  p.setFont(Gothic(44, true));
  p.drawText(QRectF(30, 76, 490, 56), Qt::AlignCenter, QStringLiteral("国家試験問題"));
  p.setFont(Gothic(20));
  p.drawText(QRectF(30, 134, 490, 30), Qt::AlignCenter,
             QStringLiteral("第29回～第35回　過去問ドリル"));
  DrawKneeDiagram(p, QPointF(150, 225));
  DrawAnswerSheet(p, QRectF(300, 250, 200, 165));
  p.setPen(QColor(30, 60, 120));
  p.setFont(Gothic(17));
  p.drawText(QRectF(0, 470, 550, 30), Qt::AlignCenter,
             QStringLiteral("10問ずつ解いて、解説と成績グラフで弱点をチェック"));
  return img;
}

QImage CountBoard(int scale) {
  QImage img = Canvas({160, 150}, scale);
  // The corners outside the rounded board stay this light green.
  img.fill(QColor(128, 255, 128));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(120, 80, 40), 6));
  p.setBrush(QColor(30, 90, 60));
  p.drawRoundedRect(QRectF(4, 4, 152, 142), 8, 8);
  p.setPen(QColor(250, 250, 230));
  p.setFont(Gothic(17, true));
  p.drawText(QRectF(4, 12, 152, 26), Qt::AlignCenter, QStringLiteral("残り問題数"));
  p.setPen(QPen(QColor(200, 200, 200), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(14, 44, 105, 37));
  // The tip at (128, 76) sits just right of the white field, which spans x 14 to 119 and y 44 to
  // 81.
  DrawPencil(p, QPointF(128, 76));
  p.setPen(QColor(250, 250, 230));
  p.setFont(Gothic(12));
  p.drawText(QRectF(4, 88, 152, 20), Qt::AlignCenter, QStringLiteral("選んだ範囲で"));
  p.drawText(QRectF(4, 106, 152, 20), Qt::AlignCenter, QStringLiteral("まだ正解していない"));
  p.drawText(QRectF(4, 124, 152, 18), Qt::AlignCenter, QStringLiteral("問題の数です"));
  return img;
}

}  // namespace zelq::pictures

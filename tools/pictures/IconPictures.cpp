#include "pictures/IconPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zelq::pictures {

namespace {

// The square with a soft top light, in a 256-unit space.
void DrawTile(QPainter& p) {
  const QRectF tile(10, 10, 236, 236);
  QLinearGradient fill(0, 10, 0, 246);
  fill.setColorAt(0, QColor(92, 200, 110));
  fill.setColorAt(1, QColor(22, 128, 62));
  p.setPen(QPen(QColor(16, 96, 46), 4));
  p.setBrush(fill);
  p.drawRoundedRect(tile, 46, 46);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 40));
  p.drawRoundedRect(QRectF(24, 18, 208, 92), 38, 38);
}

void DrawLettering(QPainter& p) {
  QFont font(QStringLiteral("IPAPGothic"), -1, QFont::Bold);
  font.setPixelSize(58);
  p.setFont(font);
  p.setPen(QColor(0, 70, 30, 120));
  p.drawText(QRectF(13, 33, 236, 76), Qt::AlignCenter, QStringLiteral("PT・OT"));
  p.setPen(Qt::white);
  p.drawText(QRectF(10, 30, 236, 76), Qt::AlignCenter, QStringLiteral("PT・OT"));
}

// A white disc with a bold yellow-orange tick: the answer was right.
void DrawCheck(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(128, 172), 54, 54);
  QPainterPath tick(QPointF(98, 170));
  tick.lineTo(122, 194);
  tick.lineTo(162, 142);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(240, 150, 20), 17, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(tick);
}

}  // namespace

QImage ProgramIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(size / 256.0, size / 256.0);
  DrawTile(p);
  DrawLettering(p);
  DrawCheck(p);
  return icon;
}

std::vector<std::pair<QString, QImage>> IconPictures() {
  return {{QStringLiteral("zelq.png"), ProgramIcon(256)},
          {QStringLiteral("zelq-48.png"), ProgramIcon(48)}};
}

}  // namespace zelq::pictures

#include "pictures/IconPictures.h"

#include <QBuffer>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zelq::pictures {

namespace {

// The smallest side that still shows the lettering; below it the letters
// would be a few pixels high and blur into grey.
constexpr int kLetteredSide = 32;

// The square with a soft top light, in a 256-unit space: its edge `edge`
// units wide, the middle of the edge `inset` units in from the sides.
void DrawTile(QPainter& p, qreal edge, qreal inset) {
  const QRectF tile(inset, inset, 256 - 2 * inset, 256 - 2 * inset);
  QLinearGradient fill(0, inset, 0, 256 - inset);
  fill.setColorAt(0, QColor(92, 200, 110));
  fill.setColorAt(1, QColor(22, 128, 62));
  p.setPen(QPen(QColor(16, 96, 46), edge));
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

// A white disc with a bold yellow-orange tick: the answer was right. Drawn
// around `centre` and `scale` times the size it has under the lettering.
void DrawCheck(QPainter& p, QPointF centre, qreal scale) {
  const auto at = [&](qreal x, qreal y) { return centre + QPointF(x, y) * scale; };
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(centre, 54 * scale, 54 * scale);
  QPainterPath tick(at(-30, -2));
  tick.lineTo(at(-6, 22));
  tick.lineTo(at(34, -30));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(240, 150, 20), 17 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(tick);
}

}  // namespace

QImage ProgramIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const qreal unitsPerPixel = 256.0 / size;
  p.scale(1 / unitsPerPixel, 1 / unitsPerPixel);
  // The edge: 4 units, but a whole number of pixels and at least one, its
  // outside on a pixel boundary, so that it stays sharp at the small sizes.
  const int edge = std::max(1, qRound(4 / unitsPerPixel));
  const int outside = qRound(10 / unitsPerPixel - edge / 2.0);
  DrawTile(p, edge * unitsPerPixel, (outside + edge / 2.0) * unitsPerPixel);
  if (size >= kLetteredSide) {
    DrawLettering(p);
    DrawCheck(p, QPointF(128, 172), 1);
  } else {
    DrawCheck(p, QPointF(128, 130), 1.6);
  }
  return icon;
}

std::vector<std::pair<QString, QImage>> IconPictures() {
  std::vector<std::pair<QString, QImage>> icons;
  for (const int side : kIconSides) {
    const QImage icon = ProgramIcon(side);
    icons.emplace_back(QStringLiteral("zelq-%1.png").arg(side), icon);
    icons.emplace_back(QStringLiteral("zelq-%1.raw").arg(side), icon);
  }
  return icons;
}

namespace {

void AppendLittleEndian(QByteArray& out, quint32 value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

QByteArray PngBytes(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

}  // namespace

// The file: a 6-byte header (reserved, type 1 = icon, count), a 16-byte
// entry a picture (width and height, 0 meaning 256; colours; reserved;
// planes; bits a pixel; size; offset), then the pictures.
QByteArray WindowsIconFile() {
  std::vector<QByteArray> pngs;
  for (const int side : kIconSides) pngs.push_back(PngBytes(ProgramIcon(side)));
  QByteArray file;
  AppendLittleEndian(file, 0, 2);
  AppendLittleEndian(file, 1, 2);
  AppendLittleEndian(file, static_cast<quint32>(pngs.size()), 2);
  quint32 offset = static_cast<quint32>(6 + 16 * pngs.size());
  for (std::size_t i = 0; i < pngs.size(); ++i) {
    const int side = kIconSides[i];
    AppendLittleEndian(file, side >= 256 ? 0 : side, 1);
    AppendLittleEndian(file, side >= 256 ? 0 : side, 1);
    AppendLittleEndian(file, 0, 2);   // no palette, reserved
    AppendLittleEndian(file, 1, 2);   // planes
    AppendLittleEndian(file, 32, 2);  // bits a pixel
    AppendLittleEndian(file, static_cast<quint32>(pngs[i].size()), 4);
    AppendLittleEndian(file, offset, 4);
    offset += static_cast<quint32>(pngs[i].size());
  }
  for (const QByteArray& png : pngs) file += png;
  return file;
}

}  // namespace zelq::pictures

#include "charts/PlotPainter.h"

#include <QPainter>

namespace zelq {

namespace {

QColor ToColor(Rgb c) { return QColor(c.r, c.g, c.b); }
QPointF ToPoint(UserPoint p) { return {p.x, p.y}; }

// Cosmetic: the width stays in pixels however the transform scales. A
// cosmetic width counts device pixels, so it is given in the picture's
// pixels times `ratio`.
QPen PixelPen(Rgb colour, int width, qreal ratio) {
  QPen pen(ToColor(colour), width * ratio, Qt::SolidLine, width > 1 ? Qt::RoundCap : Qt::SquareCap,
           Qt::RoundJoin);
  pen.setCosmetic(true);
  return pen;
}

struct ItemPainter {
  QPainter& p;
  qreal ratio;

  void operator()(const PlotLine& line) const {
    p.setPen(PixelPen(line.colour, line.width, ratio));
    p.drawLine(ToPoint(line.from), ToPoint(line.to));
  }
  void operator()(const PlotBox& box) const {
    p.setPen(PixelPen(box.colour, 1, ratio));
    p.setBrush(ToColor(box.colour));
    p.drawRect(QRectF(ToPoint(box.from), ToPoint(box.to)).normalized());
  }
  // Text keeps its size: only its top-left corner goes through the transform.
  void operator()(const PlotText& text) const {
    const QPointF at = p.transform().map(ToPoint(text.at));
    p.save();
    p.resetTransform();
    p.setPen(Qt::black);
    p.drawText(QRectF(at, QSizeF(p.device()->width(), p.device()->height())),
               Qt::AlignLeft | Qt::AlignTop, text.text);
    p.restore();
  }
};

}  // namespace

QTransform UserTransform(const UserScale& scale, QSize pixels) {
  const double sx = pixels.width() / (scale.right - scale.left);
  const double sy = pixels.height() / (scale.bottom - scale.top);
  return QTransform(sx, 0, 0, sy, -scale.left * sx, -scale.top * sy);
}

QImage PaintPlot(const Plot& plot, QSize pixels, const QColor& background, const QFont& font,
                 qreal ratio) {
  QImage image(pixels * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(background);
  QPainter p(&image);
  p.setFont(font);
  p.setTransform(UserTransform(plot.scale, pixels));
  for (const PlotItem& item : plot.items) std::visit(ItemPainter{p, ratio}, item);
  return image;
}

}  // namespace zelq

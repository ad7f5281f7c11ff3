#pragma once
// Colours on screen as people see them: the contrast ratio of two colours,
// as the Web Content Accessibility Guidelines define it, the colours a
// control shows, and a dark desktop theme's palette and style.

#include <QColor>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zelq::test {

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
inline double Luminance(const QColor& c) {
  const auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

// From 1 (the same) to 21 (black on white), whichever colour is the lighter.
inline double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the image have: the background of a caption.
inline QColor CommonestColour(const QImage& image) {
  QMap<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
  const auto commonest = std::max_element(counts.cbegin(), counts.cend());
  return commonest == counts.cend() ? QColor() : QColor(commonest.key());
}

// The average of the image's pixels: the background of a caption on a
// shaded face, such as a button's.
inline QColor MeanColour(const QImage& image) {
  double r = 0, g = 0, b = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      r += c.red();
      g += c.green();
      b += c.blue();
    }
  const double n = std::max(1.0, double(image.width()) * image.height());
  return QColor(int(r / n), int(g / n), int(b / n));
}

// The pixel of the image that stands out most from `background`: the core
// of the text's strokes, where anti-aliasing leaves the text's own colour.
inline QColor StrongestAgainst(const QImage& image, const QColor& background) {
  QColor strongest = background;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (Contrast(c, background) > Contrast(strongest, background)) strongest = c;
    }
  return strongest;
}

inline double Distance(const QColor& a, const QColor& b) {
  return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// Whether the image shows text in `text` on `background`, readable: the
// pixel that stands out most from the background is nearer to the text's
// colour than to the background's (anti-aliased strokes blend the two) and
// stands out at least 4.5 : 1.
inline bool ShowsReadableText(const QImage& image, const QColor& text, const QColor& background) {
  const QColor strongest = StrongestAgainst(image, background);
  return Distance(strongest, text) < Distance(strongest, background) &&
         Contrast(strongest, background) >= 4.5;
}

// What a control shows, as part of its window.
inline QImage Shown(QWidget* window, QWidget* control) {
  const QImage all = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  return all.copy(QRect(control->mapTo(window, QPoint()), control->size()));
}

// Light text on dark grey, as GTK's Adwaita-dark hands it to Qt.
inline QPalette DarkDesktop() {
  QPalette p(QColor(238, 238, 236), QColor(53, 53, 53));
  p.setColor(QPalette::Base, QColor(45, 45, 45));
  p.setColor(QPalette::Text, QColor(238, 238, 236));
  p.setColor(QPalette::ButtonText, QColor(238, 238, 236));
  p.setColor(QPalette::Button, QColor(60, 60, 60));
  return p;
}

// A desktop style that draws buttons dark grey whatever their palette, as a
// dark style does.
class DarkButtonStyle : public QProxyStyle {
 public:
  DarkButtonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelButtonCommand)
      painter->fillRect(option->rect, QColor(53, 53, 53));
    else
      QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
};

}  // namespace zelq::test

#pragma once
// A chart window over a result history that the test writes, and reading
// the pictures its plots keep.

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <vector>

#include "charts/ChartState.h"
#include "charts/PlotPainter.h"
#include "support/RecordingNav.h"
#include "support/Windows.h"

namespace zelq::test {

// A result history set by the test and one chart window over it.
struct Bench : ChartState {
  ~Bench() { delete form; }  // without closing: closing would hand over

  template <class Form>
  Form* Open() {
    auto* f = Form::frmShow(s, sv, nav);
    form = f;
    return f;
  }
  static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  RecordingNav nav{s, sv};
  QPointer<QWidget> form;
};

inline QImage PictureOf(QWidget* form, const char* name) {
  return Child<QLabel>(form, name)->pixmap().toImage();
}

// The pixel under a point of the plot's user coordinates.
inline QPoint PlotPixel(const QImage& plot, double x, double y,
                        const UserScale& scale = kPercentScale) {
  const QPointF p = UserTransform(scale, plot.size()).map(QPointF(x, y));
  return {int(std::floor(p.x())), int(std::floor(p.y()))};
}
inline QColor PlotColour(const QImage& plot, double x, double y) {
  return plot.pixelColor(PlotPixel(plot, x, y));
}
inline double PlotRow(const QImage& plot, double y) {
  return UserTransform(kPercentScale, plot.size()).map(QPointF(0, y)).y();
}

inline const QColor kPink(255, 128, 128);
inline const QColor kYellow(255, 255, 0);
inline const QColor kGreen(0, 255, 0);
inline const QColor kCyan(0, 255, 255);
inline const QColor kBlue(0, 0, 255);
inline const QColor kGrey(192, 192, 192);

}  // namespace zelq::test

/*
 * Moves window positions between AppState's 16-bit twips and screen pixels; each overflow is
 * reported through Step and skipped instead of ending the procedure.
 */
#include "core/Placement.h"

#include "core/ErrorReport.h"
#include "core/Numeric.h"

namespace zelq {

void StorePosition(AppState& s, TwipPos pos, Ui& ui, const QString& source) {
  // Separate steps: an overflowing left edge keeps its old value while the top is still stored.
  Step(ui, source, [&] { s.FormLeft = ToInt16(pos.left); });
  Step(ui, source, [&] { s.FormTop = ToInt16(pos.top); });
}

QPoint MainScreenPixels(const AppState& s) {
  return {s.FormLeft / kTwipsPerPixel, s.FormTop / kTwipsPerPixel};
}

std::optional<QPoint> DialogPixels(const AppState& s, int dx, int dy, Ui& ui,
                                   const QString& source) {
  std::optional<QPoint> result;
  Step(ui, source, [&] {
    // For example, FormLeft 31000 plus 2700 exceeds 32767, throws, and result stays empty.
    const int16_t left = AddInt16(s.FormLeft, static_cast<int16_t>(dx));
    const int16_t top = AddInt16(s.FormTop, static_cast<int16_t>(dy));
    result = QPoint(left / kTwipsPerPixel, top / kTwipsPerPixel);
  });
  return result;
}

TwipPos PixelsToTwips(QPoint pixels) {
  return {double(pixels.x()) * kTwipsPerPixel, double(pixels.y()) * kTwipsPerPixel};
}

}  // namespace zelq

#pragma once
// The shared window placement: main screens open at (FormLeft, FormTop),
// dialogs at fixed offsets from it, all in twips.

#include <QPoint>
#include <QString>
#include <optional>

#include "core/AppState.h"
#include "core/Ui.h"

namespace zelq {

// A window's top-left corner in twips; fractions occur on scaled screens.
struct TwipPos {
  double left = 0;
  double top = 0;
};

// Dialog offsets from the shared place.
inline constexpr int kDialogOffset = 2700;       // version and start-number dialogs
inline constexpr int kMessageOffsetLeft = 1500;  // judgement message window
inline constexpr int kMessageOffsetTop = 4000;

// Stores a main screen's position, each edge rounded half to even. An edge
// beyond 16 bits is reported naming `source` and keeps its old value.
void StorePosition(AppState& s, TwipPos pos, Ui& ui, const QString& source);

// Where a main screen opens, in pixels.
QPoint MainScreenPixels(const AppState& s);

// Where a dialog opens, in pixels; nothing when the 16-bit sum overflows
// (reported naming `source`), so the window system places the dialog.
std::optional<QPoint> DialogPixels(const AppState& s, int dx, int dy, Ui& ui,
                                   const QString& source);

TwipPos PixelsToTwips(QPoint pixels);

}  // namespace zelq

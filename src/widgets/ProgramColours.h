#pragma once
// The program's own colours. Every window is drawn in them whatever the
// desktop's theme (light, dark, high contrast): the windows were designed as
// dark text on light backgrounds, and a theme's palette would set its own
// text colours on the backgrounds the windows fix.

#include <QColor>
#include <QPalette>

class QWidget;

namespace zelq {

// The background of a window that has no colour of its own.
inline const QColor kDefaultBackground(239, 239, 239);

// A light palette with every role of every group set, so that nothing of the
// desktop's palette shows through. Every text in it reaches a contrast of at
// least 4.5 : 1 against the background it is drawn on, greyed text aside.
QPalette ProgramPalette();

// Gives a top-level window the program's palette with `background` as its
// background, and Fusion, which draws with it, as its style. Qt hands
// neither a widget's style nor, inside a frame with a style sheet, its
// palette down to the controls: the window hands both down when it is
// polished or shown.
void SetWindowColours(QWidget* window, const QColor& background = kDefaultBackground);

}  // namespace zelq

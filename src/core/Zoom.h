#pragma once
// The scale every window of the program is drawn at, "表示の大きさ": one of
// five steps from 100 % to 200 %, chosen on the options screen or with
// Ctrl+plus / Ctrl+minus / Ctrl+0, and kept in a small file of its own beside
// the settings file, so that the settings file stays as it is.

#include <QSizeF>
#include <QString>
#include <array>

namespace zelq {

struct AppState;
class Ui;

inline constexpr std::array<int, 5> kZoomSteps{100, 125, 150, 175, 200};
inline const QString kZoomFileName = QStringLiteral("zelq-zoom.txt");

// The step of the list (0 to 4) for a percent; -1 for none.
int ZoomStepIndex(int percent);

// The step next to `percent` upwards (+1) or downwards (-1), kept within the
// steps.
int NextZoom(int percent, int direction);

// The largest step up to `wanted` at which a window of `window` pixels at
// 100 % fits into `available` pixels at 100 %; never below 100 %.
int FittingZoom(int wanted, QSizeF available, QSizeF window);

// The percent kept in the file at `path`: 100 when there is no file or it
// holds anything but one of the steps.
int ReadZoomFile(const QString& path);

// The file's bytes for `percent`.
QByteArray ZoomFileBytes(int percent);

// The options screen's words for a zoom that the screen caps: "" when the
// chosen one is shown.
QString ZoomNote(int chosen, int shown);

// Draws every window at `wanted` % or at the largest step below it that fits
// the screen (saying why), and keeps the step shown in the zoom file
// (saying so when it cannot).
void ChangeZoom(AppState& s, Ui& ui, int wanted);

}  // namespace zelq

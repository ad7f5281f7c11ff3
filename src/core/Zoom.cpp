/*
 * Maps percents to steps of kZoomSteps, finds the largest step that fits the screen, and reads and
 * writes the one-number zoom file. ChangeZoom asks the Ui for the fitting step, stores it in the
 * state before redrawing, and writes the file only when that step changed.
 */
#include "core/Zoom.h"

#include <algorithm>

#include "core/AppState.h"
#include "core/ErrorReport.h"
#include "core/Files.h"
#include "core/Ui.h"

namespace zelq {

namespace {

constexpr qsizetype kZoomFileMax = 16;  // "200" and a line end, with room to spare

QString Percent(int percent) { return QStringLiteral("%1 %").arg(percent); }

void SaveZoom(const AppState& s, Ui& ui, int percent) {
  try {
    ReplaceFileBytes(s.ZoomFile, ZoomFileBytes(percent));
  } catch (const AppError& e) {
    ui.Notice(QStringLiteral("表示の大きさを保存できませんでした。次に起動したときは前の大きさで表"
                             "示します。\r\n%1\r\n%2 : %3")
                  .arg(s.ZoomFile)
                  .arg(e.number)
                  .arg(e.description));
  }
}

}  // namespace

int ZoomStepIndex(int percent) {
  const auto found = std::find(kZoomSteps.begin(), kZoomSteps.end(), percent);
  return found == kZoomSteps.end() ? -1 : int(found - kZoomSteps.begin());
}

int NextZoom(int percent, int direction) {
  const int last = int(kZoomSteps.size()) - 1;
  // A percent that is not a step counts as the first step, so NextZoom(110, +1) gives 125, and
  // NextZoom(200, +1) stays at 200.
  const int at = std::max(ZoomStepIndex(percent), 0);
  return kZoomSteps[std::clamp(at + direction, 0, last)];
}

int FittingZoom(int wanted, QSizeF available, QSizeF window) {
  int fitting = kZoomSteps.front();
  // The steps rise, so the first one over `wanted` or too big ends the walk. For example, an
  // 800x600 window in 1366x768 with wanted 200: at 125 it is 1000x750 and fits, at 150 it is
  // 1200x900 and too tall, so the result is 125.
  for (int step : kZoomSteps) {
    const QSizeF scaled = window * (step / 100.0);
    if (step > wanted || scaled.width() > available.width() || scaled.height() > available.height())
      break;
    fitting = step;
  }
  return fitting;
}

int ReadZoomFile(const QString& path) {
  QByteArray bytes;
  try {
    if (!ReadFileHead(path, kZoomFileMax, bytes, [](const QByteArray&) { return false; }))
      return kZoomSteps.front();
  } catch (const AppError&) {
    return kZoomSteps.front();  // unreadable: drawn at 100 % as without the file
  }
  bool ok = false;
  // trimmed() drops the line end. A number that is not a step, such as 110, falls back to 100.
  const int percent = bytes.trimmed().toInt(&ok);
  return ok && ZoomStepIndex(percent) >= 0 ? percent : kZoomSteps.front();
}

QByteArray ZoomFileBytes(int percent) { return QByteArray::number(percent) + "\r\n"; }

QString ZoomNote(int chosen, int shown) {
  if (shown >= chosen) return {};
  return QStringLiteral("画面に収まらないため、%1 で表示しています。").arg(Percent(shown));
}

void ChangeZoom(AppState& s, Ui& ui, int wanted) {
  if (ZoomStepIndex(wanted) < 0) return;
  const int shown = ui.ZoomThatFits(wanted);
  // This is compared before the state changes, so the file is written only when the shown step
  // differs from the one kept.
  const bool kept = shown == s.ZoomPercent;
  // The state first: the windows show it as they are drawn anew.
  s.ZoomPercent = s.ZoomShown = shown;
  ui.Zoom(shown);
  if (shown < wanted)
    ui.Notice(QStringLiteral("表示の大きさ %1 はこの画面に収まりません。%2 で表示します。")
                  .arg(Percent(wanted), Percent(shown)));
  if (!kept) SaveZoom(s, ui, shown);
}

}  // namespace zelq

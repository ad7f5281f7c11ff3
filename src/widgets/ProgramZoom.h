#pragma once
// Draws the whole program at a zoom on top of the desktop's own scale: every
// window, its layout, fonts and pictures, as Qt draws for a screen of that
// many device pixels per pixel. A change takes effect at once: each window's
// native window is made anew at the new scale and shown where it was.

#include <QObject>
#include <optional>

class QKeyEvent;

namespace zelq {

struct AppState;
class Ui;

// A window that paints something for its screen's pixels itself, and paints
// it anew when the zoom changes. Pictures set through SetPicture need nothing.
class ZoomAware {
 public:
  virtual ~ZoomAware() = default;
  virtual void ZoomChanged() = 0;
};

// The largest step up to `percent` at which a main screen fits the screen
// the program is on.
int ZoomThatFits(int percent);

// Draws every window at `percent` %.
void SetProgramZoom(int percent);

// The zoom key in `key`: +1 for Ctrl+plus (also Ctrl+= and Ctrl+; where plus
// is their shifted key), -1 for Ctrl+minus, 0 for Ctrl+0, on the main row or
// the keypad; nothing for every other key.
std::optional<int> ZoomKeyStep(const QKeyEvent* key);

// Takes the zoom keys in every window of the program.
class ZoomKeys : public QObject {
 public:
  ZoomKeys(AppState& s, Ui& ui) : s_(s), ui_(ui) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AppState& s_;
  Ui& ui_;
};

}  // namespace zelq

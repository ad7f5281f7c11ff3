#pragma once
// How a window asks for the next one. The window layer implements it; a
// window that hands over closes itself only when the next one was shown.

namespace zelq {

enum class Screen {
  Menu,              // start screen
  Quiz,              // quiz screen, a drill of the current set
  SequentialReview,  // start-number dialog, then the quiz screen in number order
  Options,
  JanruChart,
  JikeiChart,
  Version,           // modal dialog over the start screen
};

class ScreenNav {
 public:
  virtual ~ScreenNav() = default;
  // Shows the screen (a modal one returns when it closes); false when that
  // screen is not available, so the caller stays as it is.
  virtual bool Show(Screen screen) = 0;
};

}  // namespace zelq

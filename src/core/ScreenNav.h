#pragma once
// How a window asks for the next one, for the judgement message, or for the
// program's end. The application layer implements it; a window that hands
// over closes itself only when the next one was shown.

namespace zelq {

enum class Screen {
  Menu,              // start screen
  Quiz,              // quiz screen, a drill of the current set
  SequentialReview,  // start-number dialog, then the quiz screen in number order
  Options,
  JanruChart,  // results chart by genre
  JikeiChart,  // results chart over time
  Version,     // modal dialog over the start screen
};

class ScreenNav {
 public:
  virtual ~ScreenNav() = default;
  // Shows the screen (a modal one returns when it closes); false when that
  // screen is not available, so the caller stays as it is.
  virtual bool Show(Screen screen) = 0;
  // Shows the judgement message for a drill's `correctAnswers` (0..10) and
  // returns when it has closed.
  virtual void ShowJudgement(int correctAnswers) = 0;
  // Shut-down: writes the settings file and closes the database. The
  // windows close by their own hand afterwards.
  virtual void EndProgram() = 0;
};

}  // namespace zelq

#pragma once
// The seam for everything modal that the logic asks of the user. The real one
// shows message boxes; tests install a recorder that answers from a script.

#include <QString>

namespace zelq {

enum class MsgIcon { None, Critical };

// The program's title, shown as the caption of the main screens.
inline const QString AppTitle = QStringLiteral("PT・OT国家試験 過去問ドリル");
inline const QString kMessageTitle = QStringLiteral("メッセージ");
inline const QString kErrorTitlePrefix = QStringLiteral("国家試験問題 Error - ");

class Ui {
 public:
  virtual ~Ui() = default;
  // A message box with the OK button only.
  virtual void MsgBox(const QString& text, const QString& title, MsgIcon icon) = 0;
  // The one Yes/No question; true for Yes. No is the default answer.
  virtual bool AskYesNo(const QString& text, const QString& title) = 0;

  // Progress of a long task: `done` of `total` steps; done == total ends it.
  // Shown only when the task takes long enough to be noticed.
  virtual void Progress(const QString& /*text*/, int /*done*/, int /*total*/) {}

  // The largest zoom step up to `percent` at which the main screens fit the screen.
  virtual int ZoomThatFits(int percent) { return percent; }
  // Draws every window at `percent` %.
  virtual void Zoom(int /*percent*/) {}

  void Notice(const QString& text) { MsgBox(text, kMessageTitle, MsgIcon::None); }

  // A notice whose text must not leave the window: nothing in it can be
  // selected or copied.
  virtual void ProtectedNotice(const QString& text) { Notice(text); }
};

}  // namespace zelq

#pragma once
// The judgement message window: a picture for the score at the end of a drill.

#include <QDialog>

#include "core/AppState.h"
#include "core/Services.h"

class QLabel;

namespace zelq {

// The judgement message window; MessageLogic chooses its picture.
class frmMessage : public QDialog {
  Q_OBJECT

 public:
  frmMessage();

  // Shows the picture for `scnt` correct answers modally; returns when a
  // click on it, Enter, Space, Escape or the close box has closed the window.
  static void frmShow(AppState& s, Services& sv, int scnt);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* imgMessage = nullptr;
};

}  // namespace zelq

#pragma once
// The real Ui: message boxes.

#include "core/Ui.h"

#include <functional>

namespace zelq {

// Title of a message box for which the program gives none.
inline const QString kShortName = QStringLiteral("国家試験問題");

class QtUi : public Ui {
 public:
  void MsgBox(const QString& text, const QString& title, MsgIcon icon) override;
  bool AskYesNo(const QString& text, const QString& title) override;
  void ShowDialog(Dialog dialog, int argument) override;

  // The window layer that creates the dialogs; set once the state exists.
  std::function<void(Dialog, int)> dialogs;
};

}  // namespace zelq

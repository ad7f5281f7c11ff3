#pragma once
// The real Ui: message boxes.

#include <QProgressDialog>
#include <memory>

#include "core/Ui.h"

namespace zelq {

// Title of a message box for which the program gives none.
inline const QString kShortName = QStringLiteral("国家試験問題");

class QtUi : public Ui {
 public:
  void MsgBox(const QString& text, const QString& title, MsgIcon icon) override;
  bool AskYesNo(const QString& text, const QString& title) override;
  void Progress(const QString& text, int done, int total) override;
  void ProtectedNotice(const QString& text) override;
  int ZoomThatFits(int percent) override;
  void Zoom(int percent) override;

 private:
  // A box ends the progress shown, if any: the task has failed, and the
  // dialog, modal too, must not open over the box.
  void EndProgress() { progress_.reset(); }

  std::unique_ptr<QProgressDialog> progress_;
};

}  // namespace zelq

#pragma once
// The start-number dialog: the question the sequential review starts with.

#include <QDialog>

#include "core/AppState.h"
#include "core/Services.h"
#include "quiz/ShiteiLogic.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelq {

// The start-number dialog's window over ShiteiLogic.
class frmShitei : public QDialog {
  Q_OBJECT

 public:
  frmShitei(AppState& s, Ui& ui, QWidget* parent);

  // Creates the dialog at the shared place and shows it modally; returns
  // when it has closed, with s.Rst on the chosen question (or where it was,
  // when the close box closed the dialog).
  static void frmShow(AppState& s, Services& sv);

 private:
  void CreateControls();
  void Render();
  void cmdOK_Click();

  ShiteiLogic logic_;

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* txtNumber = nullptr;
  QLabel* lblSL = nullptr;
  QLabel* lblAll = nullptr;
  QPushButton* cmdOK = nullptr;
};

}  // namespace zelq

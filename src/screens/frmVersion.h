#pragma once
// The version dialog: the program's title, its version and the rights notice.

#include <QDialog>

#include "core/AppState.h"
#include "core/Services.h"

class QLabel;
class QPushButton;

namespace zelq {

// The version dialog's window; VersionShow gives its texts and place.
class frmVersion : public QDialog {
  Q_OBJECT

 public:
  frmVersion();

  // Shows the dialog modally at its offset from the shared place; returns
  // when its button or its close box has closed it.
  static void frmShow(AppState& s, Services& sv);

 private:
  QPushButton* cmdOK = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
};

}  // namespace zelq

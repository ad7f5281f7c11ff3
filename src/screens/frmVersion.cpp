#include "screens/frmVersion.h"

#include <QLabel>
#include <QPushButton>

#include "screens/VersionLogic.h"
#include "widgets/ProgramColours.h"
#include "widgets/WindowKit.h"

namespace zelq {

namespace {

constexpr int kWidthTwips = 4695;
constexpr int kHeightTwips = 3105;

QLabel* AddCentredLabel(QWidget* parent, const char* name, const QString& text, TwipRect r) {
  QLabel* l = AddLabel(parent, name, r);
  l->setText(text);
  l->setAlignment(Qt::AlignCenter);
  SetBackground(l, Qt::white);
  return l;
}

}  // namespace

frmVersion::frmVersion() {
  setObjectName(QStringLiteral("frmVersion"));
  setWindowTitle(kVersionCaption);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  SetFixedClientSize(this, kWidthTwips, kHeightTwips);
  SetWindowColours(this, Qt::white);
  // Creation order is the tab order: cmdOK first takes the focus.
  cmdOK = AddButton(this, "cmdOK", QStringLiteral("ＯＫ"), {1680, 2280, 1455, 375});
  Label1 = AddCentredLabel(this, "Label1", QString(), {0, 360, kWidthTwips, 195});
  Label2 = AddCentredLabel(this, "Label2", kVersionText, {0, 720, kWidthTwips, 195});
  Label3 = AddCentredLabel(this, "Label3", kRightsNotice, {0, 1080, kWidthTwips, 255});
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmVersion::frmShow(AppState& s, Services& sv) {
  frmVersion form;
  const VersionView view = VersionShow(s, sv.ui);
  if (view.at) form.move(*view.at);
  form.Label1->setText(view.label1);
  form.exec();
}

}  // namespace zelq

/*
 * Builds the start-number dialog's widgets and copies ShiteiLogic's view onto them. The
 * constructor lays out the controls, then runs Form_Load and Render, so the opening text, total
 * and selection all come from the logic. An OK click hands the typed text to the logic, which
 * either accepts the dialog or stays and renders again. frmShow runs the dialog modally over the
 * active window.
 */
#include "quiz/frmShitei.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Placement.h"
#include "quiz/SpokenNames.h"
#include "widgets/ProgramColours.h"
#include "widgets/WindowKit.h"

namespace zelq {

namespace {

const QColor kTeal(0, 128, 128);
constexpr double kFontPoints = 11.25;
constexpr int kClientWidth = 4380;
// The client size in twips, the unit SetFixedClientSize is given here.
constexpr int kClientHeight = 1875;

// A label that takes the size of its text, white on the dialog's teal.
QLabel* AddCaption(QWidget* parent, const char* name, const QString& text, int left, int top) {
  // Placed with no size; adjustSize below sizes it to its text, so the text must be set first.
  QLabel* l = AddLabel(parent, name, {left, top, 0, 0});
  QPalette white = l->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(white);
  l->setText(text);
  l->adjustSize();
  return l;
}

}  // namespace

frmShitei::frmShitei(AppState& s, Ui& ui, QWidget* parent) : QDialog(parent), logic_(s, ui) {
  setObjectName(QStringLiteral("frmShitei"));
  setWindowTitle(kShiteiCaption);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  SetFixedClientSize(this, kClientWidth, kClientHeight);
  SetWindowColours(this, kTeal);
  setFont(PointFont(kFontPoints));
  CreateControls();
  logic_.Form_Load();
  Render();
}

void frmShitei::CreateControls() {
  Label1 = AddCaption(this, "Label1", QStringLiteral("連続１０問の問題を出題します。"), 720, 240);
  Label2 = AddCaption(this, "Label2", QStringLiteral("開始問題"), 840, 720);
  txtNumber = new QLineEdit(this);
  txtNumber->setObjectName(QStringLiteral("txtNumber"));
  // Four characters are enough for the highest number, 2100.
  txtNumber->setMaxLength(kStartNumberMaxLength);
  QPalette white = txtNumber->palette();
  white.setColor(QPalette::Base, Qt::white);
  txtNumber->setPalette(white);
  Place(txtNumber, {1800, 660, 615, 330});
  SetSpoken(txtNumber, kStartNumberName);
  lblSL = AddCaption(this, "lblSL", QStringLiteral("／"), 2520, 720);
  lblAll = AddCaption(this, "lblAll", QString(), 2760, 720);
  cmdOK = AddButton(this, "cmdOK", QStringLiteral("OK"), {1440, 1140, 1575, 435});
  cmdOK->setDefault(true);  // Enter in the number takes it
  setTabOrder(txtNumber, cmdOK);
  connect(cmdOK, &QPushButton::clicked, this, &frmShitei::cmdOK_Click);
}

void frmShitei::frmShow(AppState& s, Services& sv) {
  // A stack object: exec blocks until the dialog closes.
  frmShitei form(s, sv.ui, QApplication::activeWindow());
  // With no position from DialogPixels the dialog stays where Qt puts it.
  if (const auto at =
          DialogPixels(s, kDialogOffset, kDialogOffset, sv.ui, QStringLiteral("frmShitei.frmShow")))
    form.move(*at);
  form.exec();
}

void frmShitei::Render() {
  const ShiteiView& v = logic_.View();
  // Set only on a change, so re-rendering the text already typed keeps it as it is.
  if (txtNumber->text() != v.txtNumber) txtNumber->setText(v.txtNumber);
  lblAll->setText(v.lblAll);
  // The total's label grows to fit the number just set.
  lblAll->adjustSize();
  if (v.selectAll) {
    txtNumber->setFocus();
    txtNumber->selectAll();
  }
}

void frmShitei::cmdOK_Click() {
  // Stay comes after the message box, and Render then selects the rejected text for retyping.
  if (logic_.cmdOK_Click(txtNumber->text()) == ShiteiAfter::Close)
    accept();
  else
    Render();
}

}  // namespace zelq

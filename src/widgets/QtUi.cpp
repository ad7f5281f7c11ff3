#include "widgets/QtUi.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "widgets/ProgramColours.h"
#include "widgets/ProgramZoom.h"

namespace zelq {

namespace {

// Messages keep the CR LF line breaks of their texts; Qt wants LF.
QString Display(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

QString TitleOrShortName(const QString& title) { return title.isEmpty() ? kShortName : title; }

// Keeps a message box's text in the box: the copy keys that QMessageBox
// itself answers (Ctrl+C copies its whole text) do nothing.
class NoCopy : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) ||
          key->key() == Qt::Key_Copy || key->key() == Qt::Key_Cut ||
          (key->key() == Qt::Key_Insert && key->modifiers() & Qt::ControlModifier)) {
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void QtUi::MsgBox(const QString& text, const QString& title, MsgIcon icon) {
  EndProgress();
  QMessageBox box(icon == MsgIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                  TitleOrShortName(title), Display(text), QMessageBox::Ok);
  SetWindowColours(&box);
  box.exec();
}

// Nothing selectable either: no mouse selection (and so no X11 primary
// selection), no drag, no context menu.
void QtUi::ProtectedNotice(const QString& text) {
  EndProgress();
  QMessageBox box(QMessageBox::NoIcon, kMessageTitle, Display(text), QMessageBox::Ok);
  SetWindowColours(&box);
  box.setTextInteractionFlags(Qt::NoTextInteraction);
  for (QLabel* label : box.findChildren<QLabel*>()) {
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setContextMenuPolicy(Qt::NoContextMenu);
  }
  NoCopy guard(&box);
  box.installEventFilter(&guard);
  box.exec();
}

// Japanese buttons, and No is the default: Enter alone never says yes.
bool QtUi::AskYesNo(const QString& text, const QString& title) {
  EndProgress();
  QMessageBox box(QMessageBox::NoIcon, TitleOrShortName(title), Display(text),
                  QMessageBox::Yes | QMessageBox::No);
  SetWindowColours(&box);
  box.button(QMessageBox::Yes)->setText(QStringLiteral("はい"));
  box.button(QMessageBox::No)->setText(QStringLiteral("いいえ"));
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

// The dialog appears only once the task looks like taking more than half a
// second, as QProgressDialog estimates it from the first steps.
void QtUi::Progress(const QString& text, int done, int total) {
  if (done >= total) {
    EndProgress();
    return;
  }
  if (!progress_) {
    progress_ = std::make_unique<QProgressDialog>(text, QString(), 0, total);
    progress_->setWindowTitle(kShortName);
    SetWindowColours(progress_.get());
    progress_->setWindowModality(Qt::ApplicationModal);
    progress_->setMinimumDuration(500);
    progress_->setAutoClose(false);
    progress_->setValue(0);
  }
  progress_->setValue(done);
}

int QtUi::ZoomThatFits(int percent) { return zelq::ZoomThatFits(percent); }

void QtUi::Zoom(int percent) { SetProgramZoom(percent); }

}  // namespace zelq

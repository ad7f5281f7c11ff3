#include "quiz/frmMessage.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

#include "core/Placement.h"
#include "quiz/MessageLogic.h"
#include "widgets/ProgramColours.h"
#include "widgets/ScreenPicture.h"
#include "widgets/WindowKit.h"

namespace zelq {

namespace {

const TwipRect kClientArea{0, 0, 9150, 1650};

}  // namespace

frmMessage::frmMessage() {
  setObjectName(QStringLiteral("frmMessage"));
  setWindowTitle(QStringLiteral("判定メッセージ"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  SetFixedClientSize(this, kClientArea.width, kClientArea.height);
  SetWindowColours(this, Qt::white);
  imgMessage = AddPicture(this, "imgMessage", QString(), kClientArea);
  imgMessage->installEventFilter(this);
}

void frmMessage::frmShow(AppState& s, Services& sv, int scnt) {
  frmMessage form;
  const EndMessage message = endMessageChoose(s, sv.rnd, scnt);
  SetPicture(form.imgMessage, message.picture);
  // The picture's sentence, also read as the window opens.
  SetSpoken(form.imgMessage, message.sentence);
  SetSpoken(&form, form.windowTitle(), message.sentence);
  if (const auto at = DialogPixels(s, kMessageOffsetLeft, kMessageOffsetTop, sv.ui,
                                   QStringLiteral("frmMessage.frmShow")))
    form.move(*at);
  form.exec();
}

// Enter and Space close the window as Escape does; the window has no
// control to take them.
void frmMessage::keyPressEvent(QKeyEvent* event) {
  if (!ActOnKey(event, IsEnter(event) || IsPlainKey(event, Qt::Key_Space), [this] { close(); }))
    QDialog::keyPressEvent(event);
}

// A click on the picture closes the window.
bool frmMessage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == imgMessage && event->type() == QEvent::MouseButtonPress) close();
  return QDialog::eventFilter(watched, event);
}

}  // namespace zelq

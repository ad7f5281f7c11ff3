#include "widgets/WindowKit.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "core/Keys.h"
#include "core/Numeric.h"
#include "widgets/ScreenPicture.h"

namespace zelq {

namespace {

// Return, or Enter on the keypad, with no other modifier.
bool IsEnter(const QKeyEvent* key) {
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
         (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The same key event as Space, which a push button takes as a press.
QKeyEvent AsSpace(const QKeyEvent* key) {
  return QKeyEvent(key->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
}

// Every window's push button. Enter presses it exactly as Space does: down
// on the key's press, clicked on its release, once however long the key is
// held, and not at all if the focus leaves it in between. The key stops at
// the button, so a dialog never presses its default button as well. The
// focused button is framed in black, inside its own edge, so that the frame
// shows on any background and the button keeps its size.
class KitButton : public QPushButton {
 public:
  KitButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override { HandleKey(event); }
  void keyReleaseEvent(QKeyEvent* event) override { HandleKey(event); }

  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter p(this);
    const QRect r = rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
    const QColor frame(Qt::black);
    p.fillRect(r.left(), r.top(), r.width(), kFocusWidth, frame);
    p.fillRect(r.left(), r.bottom() + 1 - kFocusWidth, r.width(), kFocusWidth, frame);
    p.fillRect(r.left(), r.top(), kFocusWidth, r.height(), frame);
    p.fillRect(r.right() + 1 - kFocusWidth, r.top(), kFocusWidth, r.height(), frame);
  }

 private:
  // A key press or release as the push button takes it, Enter as Space.
  void HandleKey(QKeyEvent* event) {
    if (!IsEnter(event)) return Pass(event);
    event->accept();
    if (event->isAutoRepeat()) return;
    QKeyEvent space = AsSpace(event);
    Pass(&space);
  }
  void Pass(QKeyEvent* event) {
    if (event->type() == QEvent::KeyPress)
      QPushButton::keyPressEvent(event);
    else
      QPushButton::keyReleaseEvent(event);
  }
};

}  // namespace

void SetFixedClientSize(QWidget* w, int widthTwips, int heightTwips) {
  w->setFixedSize(Tw(widthTwips), Tw(heightTwips));
}

void SetBackground(QWidget* w, const QColor& background) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, background);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void SetUpMainScreen(QWidget* w, const QColor& background) {
  w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                    Qt::WindowCloseButtonHint);
  w->setAttribute(Qt::WA_DeleteOnClose);
  SetFixedClientSize(w, kMainWidthTwips, kMainHeightTwips);
  SetBackground(w, background);
}

void Place(QWidget* w, TwipRect r) {
  w->setGeometry(Tw(r.left), Tw(r.top), Tw(r.width), Tw(r.height));
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, TwipRect r) {
  auto* b = new KitButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  Place(b, r);
  return b;
}

QLabel* AddLabel(QWidget* parent, const char* name, TwipRect r) {
  auto* l = new QLabel(parent);
  l->setObjectName(QLatin1String(name));
  Place(l, r);
  return l;
}

QLabel* AddPicture(QWidget* parent, const char* name, const QString& file, TwipRect r) {
  QLabel* l = AddLabel(parent, name, r);
  l->setScaledContents(true);
  SetPicture(l, file);
  return l;
}

QGroupBox* AddFrame(QWidget* parent, const char* name, const QString& caption, TwipRect r) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(QLatin1String(name));
  frame->setStyleSheet(
      QStringLiteral("QGroupBox { border: 1px solid gray; margin-top: 7px; }"
                     "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
  Place(frame, r);
  return frame;
}

void SetSpoken(QWidget* w, const QString& name, const QString& description) {
  if (w->accessibleName() != name) w->setAccessibleName(name);
  if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

void SetTextColour(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::WindowText, colour);
    p.setColor(group, QPalette::ButtonText, colour);
  }
  w->setPalette(p);
}

// IPAPGothic on Linux; on Windows, where it is not installed, the font it
// stands in for and then the newer Japanese interface fonts.
void ApplyProgramFont() {
  QFont font(QStringLiteral("IPAPGothic"), 10);
  font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("MS PGothic"),
                    QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI")});
  QGuiApplication::setFont(font);
}

QFont PointFont(double points) {
  QFont f = QGuiApplication::font();
  f.setPointSizeF(points);
  return f;
}

int ShiftBits(Qt::KeyboardModifiers modifiers) {
  int bits = 0;
  if (modifiers & Qt::ShiftModifier) bits |= kShiftMask;
  if (modifiers & Qt::ControlModifier) bits |= kCtrlMask;
  if (modifiers & Qt::AltModifier) bits |= kAltMask;
  return bits;
}

}  // namespace zelq

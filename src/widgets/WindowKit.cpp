#include "widgets/WindowKit.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "core/Keys.h"
#include "core/Numeric.h"
#include "widgets/ProgramColours.h"
#include "widgets/ScreenPicture.h"

namespace zelq {

namespace {

// The same key event as Space, which a push button takes as a press.
QKeyEvent AsSpace(const QKeyEvent* key) {
  return QKeyEvent(key->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
}

// The focus frame: black, inside the control's own edge, so that it shows on
// any background and the control keeps its size.
void PaintFocusFrame(QWidget* w) {
  QPainter p(w);
  const QRect r = w->rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
  const QColor frame(Qt::black);
  p.fillRect(r.left(), r.top(), r.width(), kFocusWidth, frame);
  p.fillRect(r.left(), r.bottom() + 1 - kFocusWidth, r.width(), kFocusWidth, frame);
  p.fillRect(r.left(), r.top(), kFocusWidth, r.height(), frame);
  p.fillRect(r.right() + 1 - kFocusWidth, r.top(), kFocusWidth, r.height(), frame);
}

// Every window's push button. Enter presses it exactly as Space does: down
// on the key's press, clicked on its release, once however long the key is
// held, and not at all if the focus leaves it in between. The key stops at
// the button, so a dialog never presses its default button as well. The
// focused button shows the focus frame.
class KitButton : public QPushButton {
 public:
  KitButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override { HandleKey(event); }
  void keyReleaseEvent(QKeyEvent* event) override { HandleKey(event); }

  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (hasFocus()) PaintFocusFrame(this);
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

// A picture that is pressed like a button: by a left click, or by Enter or
// Space while it has the focus. It takes the focus only while it shows
// something, and then shows the focus frame.
class PressablePicture : public QLabel {
 public:
  PressablePicture(QWidget* parent, std::function<void()> pressed)
      : QLabel(parent), pressed_(std::move(pressed)) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (hasFocus()) PaintFocusFrame(this);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) return pressed_();
    QLabel::mousePressEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (!ActOnKey(event, IsEnter(event) || IsPlainKey(event, Qt::Key_Space), pressed_))
      QLabel::keyPressEvent(event);
  }

 private:
  std::function<void()> pressed_;
};

}  // namespace

bool IsPlainKey(const QKeyEvent* key, int code) {
  return key->key() == code && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool ActOnKey(QKeyEvent* key, bool wanted, const std::function<void()>& action) {
  if (!wanted) return false;
  key->accept();
  if (!key->isAutoRepeat()) action();
  return true;
}

bool IsEnter(const QKeyEvent* key) {
  return IsPlainKey(key, Qt::Key_Return) || IsPlainKey(key, Qt::Key_Enter);
}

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
  SetWindowColours(w, background);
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

QLabel* AddPressablePicture(QWidget* parent, const char* name, TwipRect r,
                            std::function<void()> pressed) {
  auto* l = new PressablePicture(parent, std::move(pressed));
  l->setObjectName(QLatin1String(name));
  l->setScaledContents(true);
  l->setFocusPolicy(Qt::StrongFocus);  // a place in the tab order, until ShowPressable says
  Place(l, r);
  return l;
}

void ShowPressable(QLabel* picture, bool shows) {
  picture->setFocusPolicy(shows ? Qt::StrongFocus : Qt::NoFocus);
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

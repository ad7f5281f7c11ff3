#include "widgets/ProgramZoom.h"

#include <private/qhighdpiscaling_p.h>

#include <QApplication>
#include <QBackingStore>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "core/AppState.h"
#include "core/Numeric.h"
#include "core/Zoom.h"
#include "widgets/ScreenPicture.h"
#include "widgets/WindowKit.h"

namespace zelq {

namespace {

// A title bar and borders, for a screen with no window of ours on it yet.
constexpr QSize kFrameGuess{16, 40};

int shownPercent = 100;

// The desktop's own scale that the user may have given Qt; ours goes on top.
qreal DesktopFactor() {
  static const qreal factor = [] {
    bool ok = false;
    const qreal f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && f > 0 ? f : 1.0;
  }();
  return factor;
}

QWidget* ShownWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return w;
  return nullptr;
}

// The screen's room and a main screen's size, both in pixels at 100 %.
}  // namespace

int ZoomThatFits(int percent) {
  const QWidget* shown = ShownWindow();
  const QScreen* screen = shown ? shown->screen() : QGuiApplication::primaryScreen();
  if (!screen) return percent;
  const QSize frame = shown ? shown->frameGeometry().size() - shown->size() : kFrameGuess;
  const QSizeF room = QSizeF(screen->availableGeometry().size() - frame) * (shownPercent / 100.0);
  const QSizeF mainScreen(Tw(kMainWidthTwips), Tw(kMainHeightTwips));
  return FittingZoom(percent, room, mainScreen);
}

// Qt warns that its scale should be set before any window exists: ours
// exist, but none has a native window while the scale changes.
QtMessageHandler passOn = nullptr;
void WithoutScaleWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("QHighDpiScaling::setFactor"))) return;
  passOn(type, context, text);
}

void SetScale(qreal factor) {
  passOn = qInstallMessageHandler(WithoutScaleWarning);
  QHighDpiScaling::setGlobalFactor(factor);
  qInstallMessageHandler(passOn);
}

namespace {

struct Reshown {
  QWidget* window;
  QWidget* focus;
};

// Every native window goes; Qt makes a window's anew, at the new scale, when
// it shows again. Only the windows on the screen are shown again.
std::vector<Reshown> DestroyNativeWindows() {
  std::vector<Reshown> shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    QWindow* native = w->windowHandle();
    if (!native || !native->handle()) continue;
    if (w->isVisible()) shown.push_back({w, w->focusWidget()});
    native->destroy();
  }
  return shown;
}

// Keeps a window that the larger scale pushed past the screen's edge on it.
void KeepOnScreen(QWidget* w) {
  const QRect room = w->screen()->availableGeometry();
  const QRect frame = w->frameGeometry();
  const int dx = std::min(0, room.right() - frame.right());
  const int dy = std::min(0, room.bottom() - frame.bottom());
  if (dx || dy) w->move(std::max(room.left(), w->x() + dx), std::max(room.top(), w->y() + dy));
}

void RedrawPictures(QWidget* window) {
  for (QLabel* label : window->findChildren<QLabel*>())
    if (const QVariant file = label->property(kPictureFileProperty); file.isValid())
      SetPicture(label, file.toString());
  if (auto* aware = dynamic_cast<ZoomAware*>(window)) aware->ZoomChanged();
}

// A window keeps its backing store, which Qt sizes anew only when the
// window's size changes; at a new scale the size is the same but the pixels
// are not, and the part beyond the old pixels would never be drawn.
void ResizeBackingStore(QWidget* window) {
  if (QBackingStore* store = window->backingStore()) store->resize(window->size());
  window->update();
}

void ShowAgain(const std::vector<Reshown>& windows, QWidget* active) {
  for (const Reshown& r : windows) {
    r.window->windowHandle()->setVisible(true);
    ResizeBackingStore(r.window);
    KeepOnScreen(r.window);
    RedrawPictures(r.window);
  }
  for (const Reshown& r : windows)
    if (r.window != active) r.window->raise();
  if (!active) return;
  active->raise();
  active->activateWindow();
  for (const Reshown& r : windows)
    if (r.window == active && r.focus) r.focus->setFocus();
}

}  // namespace

void SetProgramZoom(int percent) {
  if (percent == shownPercent) return;
  QWidget* active = QApplication::activeWindow();
  const std::vector<Reshown> windows = DestroyNativeWindows();
  SetScale(DesktopFactor() * percent / 100.0);
  shownPercent = percent;
  ShowAgain(windows, active);
}

std::optional<int> ZoomKeyStep(const QKeyEvent* key) {
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  if (!(mods & Qt::ControlModifier) || (mods & (Qt::AltModifier | Qt::MetaModifier)))
    return std::nullopt;
  const bool shift = mods & Qt::ShiftModifier;
  switch (key->key()) {
    case Qt::Key_Plus:
      return 1;
    case Qt::Key_Equal:      // plus is its shifted key on US keyboards
    case Qt::Key_Semicolon:  // and on Japanese ones
      return shift ? std::nullopt : std::optional(1);
    case Qt::Key_Minus:
      return shift ? std::nullopt : std::optional(-1);
    case Qt::Key_0:
      return shift ? std::nullopt : std::optional(0);
    default:
      return std::nullopt;
  }
}

bool ZoomKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const std::optional<int> step = ZoomKeyStep(key);
  if (!step) return false;
  if (!key->isAutoRepeat())
    ChangeZoom(s_, ui_, *step == 0 ? kZoomSteps.front() : NextZoom(s_.ZoomShown, *step));
  return true;
}

}  // namespace zelq

#pragma once
// Building blocks shared by the windows: controls placed in twips, push
// buttons that Enter presses and that show where the focus is, fonts, and
// the modifier bits of key events.

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;

namespace zelq {

// A rectangle in twips: left, top, width, height.
struct TwipRect {
  int left, top, width, height;
};

// The focus frame of a push button: its width and its distance from the
// button's edge, in pixels.
inline constexpr int kFocusWidth = 2;
inline constexpr int kFocusInset = 2;

// Client area of every main screen, in twips.
inline constexpr int kMainWidthTwips = 11505;
inline constexpr int kMainHeightTwips = 8220;

// A fixed-size top-level window with a minimise button and no maximise
// button, of the main screens' size and the given background colour.
void SetUpMainScreen(QWidget* w, const QColor& background);
void SetFixedClientSize(QWidget* w, int widthTwips, int heightTwips);
void SetBackground(QWidget* w, const QColor& background);

void Place(QWidget* w, TwipRect r);
// A push button that Enter presses as Space does and that is framed in black
// while it has the focus.
QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, TwipRect r);
QLabel* AddLabel(QWidget* parent, const char* name, TwipRect r);
// A picture stretched to the control, drawn for the control's screen
// (widgets/ScreenPicture.h); a missing file leaves it empty.
QLabel* AddPicture(QWidget* parent, const char* name, const QString& file, TwipRect r);
// A picture stretched to the control that a left click, or Enter or Space
// while it has the focus, presses; empty at first. ShowPressable says whether
// it shows something: only then does it take the focus (Tab and click), at
// its place in the tab order.
QLabel* AddPressablePicture(QWidget* parent, const char* name, TwipRect r,
                            std::function<void()> pressed);
void ShowPressable(QLabel* picture, bool shows);
// A frame with its caption in the top line; its controls are placed
// relative to its top-left corner.
QGroupBox* AddFrame(QWidget* parent, const char* name, const QString& caption, TwipRect r);

// What screen readers say for a control: its accessible name and its
// description ("" for none). Set only on a change: Qt announces each change.
void SetSpoken(QWidget* w, const QString& name, const QString& description = QString());

// The text colour of a control while it is enabled; disabled, it greys as usual.
void SetTextColour(QWidget* w, const QColor& colour);

// Makes IPAPGothic the font of every window.
void ApplyProgramFont();

// The user-interface font at a size in points.
QFont PointFont(double points);

// `code` with no modifier but the keypad's.
bool IsPlainKey(const QKeyEvent* key, int code);
// Return, or Enter on the keypad, with no other modifier.
bool IsEnter(const QKeyEvent* key);
// A key a control answers itself: when `wanted`, the key stops there and
// `action` runs once, however long the key is held. False otherwise.
bool ActOnKey(QKeyEvent* key, bool wanted, const std::function<void()>& action);

// Qt modifiers as the handlers' bits: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftBits(Qt::KeyboardModifiers modifiers);

}  // namespace zelq

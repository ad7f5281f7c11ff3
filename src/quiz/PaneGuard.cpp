#include "quiz/PaneGuard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace zelq {

namespace {

// Every key that asks for cut, copy or paste, as the platform binds them and
// as the common chords spell them.
bool IsClipboardKey(QKeyEvent* key) {
  if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) ||
      key->matches(QKeySequence::Paste))
    return true;
  const QKeyCombination chord = key->keyCombination();
  const Qt::KeyboardModifiers mods = chord.keyboardModifiers() & ~Qt::KeypadModifier;
  switch (chord.key()) {
    case Qt::Key_C:
    case Qt::Key_X:
    case Qt::Key_V:
      return mods & Qt::ControlModifier;
    case Qt::Key_Insert:
      return mods & (Qt::ControlModifier | Qt::ShiftModifier);
    case Qt::Key_Delete:
      return mods & Qt::ShiftModifier;
    case Qt::Key_Copy:
    case Qt::Key_Cut:
    case Qt::Key_Paste:
      return true;
    default:
      return false;
  }
}

QPlainTextEdit* PaneOf(QObject* watched) {
  if (auto* pane = qobject_cast<QPlainTextEdit*>(watched)) return pane;
  return watched ? qobject_cast<QPlainTextEdit*>(watched->parent()) : nullptr;
}

}  // namespace

void PaneGuard::SubClass(QPlainTextEdit* txtMondai, QPlainTextEdit* txtKaito) {
  for (QPlainTextEdit* pane : {txtMondai, txtKaito}) {
    pane->installEventFilter(this);              // keys and the menu key
    pane->viewport()->installEventFilter(this);  // the mouse
  }
}

void PaneGuard::UnSubClass(QPlainTextEdit* txtMondai, QPlainTextEdit* txtKaito) {
  for (QPlainTextEdit* pane : {txtMondai, txtKaito}) {
    pane->removeEventFilter(this);
    pane->viewport()->removeEventFilter(this);
  }
  selecting_ = nullptr;
}

bool PaneGuard::eventFilter(QObject* watched, QEvent* event) {
  QPlainTextEdit* pane = PaneOf(watched);
  if (!pane) return false;
  switch (event->type()) {
    case QEvent::ContextMenu:
      return true;
    case QEvent::KeyPress:
      return watched == pane && Key(pane, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return watched == pane->viewport() && Mouse(pane, static_cast<QMouseEvent*>(event));
    default:
      return false;
  }
}

// Clipboard keys do nothing; select-all selects without touching the
// primary selection; every other key (scrolling) is the pane's own.
bool PaneGuard::Key(QPlainTextEdit* pane, QKeyEvent* key) {
  if (IsClipboardKey(key)) return true;
  if (!key->matches(QKeySequence::SelectAll)) return false;
  QTextCursor all(pane->document());
  all.select(QTextCursor::Document);
  pane->setTextCursor(all);
  return true;
}

// The right button does nothing. The left button selects: a press sets the
// cursor (with Shift it extends the selection), moving with the button held
// extends it, a double click selects a word.
bool PaneGuard::Mouse(QPlainTextEdit* pane, QMouseEvent* mouse) {
  if (mouse->button() == Qt::RightButton) return true;
  const bool left = mouse->button() == Qt::LeftButton;
  const QTextCursor at = pane->cursorForPosition(mouse->position().toPoint());
  QTextCursor cursor = pane->textCursor();
  switch (mouse->type()) {
    case QEvent::MouseButtonPress:
      if (!left) return false;
      if (mouse->modifiers() & Qt::ShiftModifier)
        cursor.setPosition(at.position(), QTextCursor::KeepAnchor);
      else
        cursor = at;
      selecting_ = pane;
      break;
    case QEvent::MouseMove:
      if (selecting_ != pane || !(mouse->buttons() & Qt::LeftButton)) return false;
      cursor.setPosition(at.position(), QTextCursor::KeepAnchor);
      break;
    case QEvent::MouseButtonDblClick:
      if (!left) return false;
      cursor = at;
      cursor.select(QTextCursor::WordUnderCursor);
      break;
    default:  // release
      if (!left) return false;
      selecting_ = nullptr;
      return true;
  }
  pane->setTextCursor(cursor);
  pane->ensureCursorVisible();
  return true;
}

}  // namespace zelq

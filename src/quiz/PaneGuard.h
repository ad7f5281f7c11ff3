#pragma once
// Keeps the quiz screen's question and explanation panes for reading only:
// the reader selects, scrolls and reads, but no text leaves a pane through
// the clipboard, the X11 primary selection or a drag, nothing is pasted into
// one, and a right click opens no menu.
//
// Qt's text control would put every mouse selection into the primary
// selection and would start a drag from a selected text, so the guard makes
// the selections itself and the control never sees a left-button gesture.

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QMouseEvent;
class QPlainTextEdit;

namespace zelq {

class PaneGuard : public QObject {
  Q_OBJECT

 public:
  // Puts both panes under the guard; the quiz screen does it once per showing.
  void SubClass(QPlainTextEdit* txtMondai, QPlainTextEdit* txtKaito);
  // Gives both panes back their own handling of every event.
  void UnSubClass(QPlainTextEdit* txtMondai, QPlainTextEdit* txtKaito);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Key(QPlainTextEdit* pane, QKeyEvent* key);
  bool Mouse(QPlainTextEdit* pane, QMouseEvent* mouse);

  QPointer<QPlainTextEdit> selecting_;  // the pane the left button is selecting in
};

}  // namespace zelq

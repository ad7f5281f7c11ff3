#pragma once
// Finding and clicking the program's windows and controls in screen tests.

#include <QApplication>
#include <QByteArray>
#include <QTest>
#include <QWidget>

namespace zelq::test {

// The control named `name` of a window; a missing one ends the test run.
template <class W = QWidget>
W* Child(QWidget* form, const QByteArray& name) {
  W* w = form->findChild<W*>(QLatin1String(name));
  if (!w) qFatal("no control %s", name.constData());
  return w;
}

inline void Click(QWidget* form, const QByteArray& name) {
  QTest::mouseClick(Child(form, name), Qt::LeftButton);
}

// The visible top-level window of class W, if one is open.
template <class W>
W* OpenWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* form = qobject_cast<W*>(w); form && form->isVisible()) return form;
  return nullptr;
}

}  // namespace zelq::test

#include "widgets/ProgramColours.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace zelq {

namespace {

constexpr QPalette::ColorGroup kLiveGroups[] = {QPalette::Active, QPalette::Inactive};

// Every role of every group marked as set, so that a widget given the
// palette takes none of it from the application's.
QPalette EveryRoleSet(QPalette p) {
  for (int group = 0; group < QPalette::NColorGroups; ++group)
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = QPalette::ColorGroup(group);
      const auto r = QPalette::ColorRole(role);
      p.setBrush(g, r, p.brush(g, r));
    }
  return p;
}

void SetLive(QPalette& p, QPalette::ColorRole role, const QColor& colour) {
  for (const QPalette::ColorGroup group : kLiveGroups) p.setColor(group, role, colour);
}

bool UnderStyleSheet(const QWidget* w) {
  return w->testAttribute(Qt::WA_StyleSheet) || w->parentWidget()->testAttribute(Qt::WA_StyleSheet);
}

// A widget under a style sheet, its own or its parent's, takes the
// application's palette instead of its parent's: it gets its parent's, under
// the roles it set itself.
void ShareWithStyledChildren(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isWindow() || !UnderStyleSheet(w)) continue;
    const QPalette own = w->palette();
    const QPalette parent = w->parentWidget()->palette();
    w->setPalette(EveryRoleSet(own.resolveMask() != 0 ? own.resolve(parent) : parent));
  }
}

// Fusion draws every control in its window's palette. A desktop's own style
// may draw controls in colours of its own (a dark one, dark buttons under
// the program's black captions), so the windows are drawn in Fusion.
QStyle* ProgramStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = QStyleFactory::create(QStringLiteral("Fusion"));
    style->setParent(qApp);
  }
  return style;
}

// Nothing to do where the application's style is Fusion already.
void GiveProgramStyle(QWidget* window) {
  QStyle* fusion = ProgramStyle();
  if (QApplication::style()->name().compare(fusion->name(), Qt::CaseInsensitive) == 0) return;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets)
    if (!w->testAttribute(Qt::WA_SetStyle)) w->setStyle(fusion);
}

// Hands the program's style and the window's palette to every control that
// would not take them from the window. A drop-down list is made first, so
// that its list is among them.
void HandDown(QWidget* window) {
  for (QComboBox* box : window->findChildren<QComboBox*>()) box->view();
  GiveProgramStyle(window);
  ShareWithStyledChildren(window);
}

class ProgramLook : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish || event->type() == QEvent::Show)
      HandDown(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

// Light grey controls with black text, as Qt's own light palette, with a
// darker greyed text and selection so that both stay readable.
QPalette ProgramPalette() {
  const QColor background = kDefaultBackground;
  QPalette p(Qt::black, background, background.lighter(150), background.darker(150),
             background.darker(130), Qt::black, Qt::white);
  p.setColor(QPalette::Midlight, background.darker(130).lighter(110));
  p.setColor(QPalette::Shadow, background.darker(150).darker(135));
  p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
  p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
  p.setColor(QPalette::ToolTipText, Qt::black);
  p.setColor(QPalette::PlaceholderText, QColor(110, 110, 110));
  p.setColor(QPalette::Link, QColor(0, 0, 238));
  p.setColor(QPalette::LinkVisited, QColor(85, 26, 139));
  SetLive(p, QPalette::Highlight, QColor(38, 112, 158));
  SetLive(p, QPalette::HighlightedText, Qt::white);
  const QColor greyed(120, 120, 120);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, greyed);
  p.setColor(QPalette::Disabled, QPalette::Base, background);
  p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
  p.setColor(QPalette::Disabled, QPalette::HighlightedText, Qt::white);
  return EveryRoleSet(p);
}

void SetWindowColours(QWidget* window, const QColor& background) {
  QPalette p = ProgramPalette();
  p.setColor(QPalette::Window, background);
  window->setPalette(p);
  window->setAutoFillBackground(true);
  window->installEventFilter(new ProgramLook(window));
}

}  // namespace zelq

#include "widgets/Announcer.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace zelq {

namespace {

const char* const kAnnouncer = "zelqAnnouncer";  // the property that marks an announcer

QAccessibleInterface* AnnouncerInterface(const QString&, QObject* object) {
  if (!object || !object->isWidgetType() || !object->property(kAnnouncer).toBool()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

QWidget* AddAnnouncer(QWidget* parent, const char* name) {
  static const bool installed = [] {
    QAccessible::installFactory(&AnnouncerInterface);
    return true;
  }();
  (void)installed;
  // Marked before it joins its window, which is when Qt first asks for its interface.
  auto* announcer = new QWidget;
  announcer->setObjectName(QLatin1String(name));
  announcer->setProperty(kAnnouncer, true);
  announcer->setParent(parent);
  announcer->setGeometry(0, 0, 0, 0);
  announcer->hide();
  return announcer;
}

void Announce(QWidget* announcer, const QString& words) {
  if (!announcer->isHidden() && announcer->accessibleName() == words) return;
  announcer->hide();
  if (words.isEmpty()) return;
  announcer->setAccessibleName(words);
  announcer->show();
}

}  // namespace zelq

#pragma once
// Words a screen reader speaks at once, wherever the focus is. Qt 6.4 has no
// announcement event, and Orca does not speak a changed name or description
// that Qt 6.4 reports; it does speak a notification as it shows. The
// announcer is such a notification: an empty control, never drawn, that
// shows with the words as its name.

#include <QString>

class QWidget;

namespace zelq {

QWidget* AddAnnouncer(QWidget* parent, const char* name);

// Shows the announcer with `words` as its name, to be spoken; words that it
// shows already are not spoken again. "" hides it.
void Announce(QWidget* announcer, const QString& words);

}  // namespace zelq

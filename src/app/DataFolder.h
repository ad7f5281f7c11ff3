#pragma once
// Where the program keeps the files it writes: the settings file and the
// question database that records the answers.

#include <QString>

#include "core/Ui.h"

namespace zelq {

// The program folder when it can be written (a folder the user installed or
// unpacked); otherwise, as after a system-wide install, the user's data
// folder ($XDG_DATA_HOME/zelq/), where the program folder's question database
// is copied at the first start. Ends in "/". A failed copy is reported naming
// `source`; the database is then missing from the folder returned.
QString WritableFolder(const QString& programFolder, Ui& ui, const QString& source);

}  // namespace zelq

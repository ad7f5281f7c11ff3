#pragma once
// Start-up and shut-down of the program.

#include <QString>

#include "core/AppState.h"
#include "core/Services.h"

namespace zelq {

class InstanceLock;

enum class StartResult {
  AlreadyRunning,  // another instance runs: it is asked to come to the front; end at once, touch
                   // nothing
  NoDatabase,      // the database could not be opened: the message was shown
  ShowMenu,        // state ready: show the start screen
};

// Start-up up to the start screen: the instance check, the folders, the
// database, the defaults and the settings file. `programFolder` is the folder
// of the running executable in the program itself and a temporary one in tests.
StartResult Main(AppState& s, Services& sv, InstanceLock& lock, const QString& programFolder);

// Shut-down: writes the settings file, then closes the database.
void AppEnd(AppState& s, Services& sv);

}  // namespace zelq

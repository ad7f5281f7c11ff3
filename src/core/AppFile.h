#pragma once
// The settings-and-results file "zelq.txt": 21 comma-separated lines in code
// page 932 with CR LF line ends, read once at start-up and written once at
// shut-down.

#include <QByteArray>

#include "core/AppState.h"
#include "core/Ui.h"

namespace zelq {

// Loads AppFile over the defaults; a missing file leaves every field alone.
void ReadAppFile(AppState& s, Ui& ui);

// Replaces AppFile with the state's options and results. The new text goes to
// a temporary file beside it that is synced and renamed over the old one, so a
// failed write leaves the previous file whole.
void WriteAppFile(const AppState& s, Ui& ui);

// The file's exact bytes for a state.
QByteArray AppFileBytes(const AppState& s);

// Applies the bytes of a settings file by the reader's rules.
void ApplyAppFileBytes(AppState& s, const QByteArray& bytes, Ui& ui);

}  // namespace zelq

#pragma once
// The judgement message window: a picture chosen by the drill's score.

#include <QString>

#include "core/AppState.h"
#include "core/Random.h"

namespace zelq {

// The picture group 1..7 for a score 0..10; 0 for any other score.
int MessageGroup(int scnt);

// Draws the variant from the shared generator (on every call, before the
// group is chosen) and returns JpgPath + "g<group>-<variant>.jpg" when that
// file exists, otherwise "".
QString endMessageGet(const AppState& s, Random& rnd, int scnt);

}  // namespace zelq

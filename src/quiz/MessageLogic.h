#pragma once
// The judgement message window: a picture chosen by the drill's score.

#include <QString>

#include "core/AppState.h"
#include "core/Random.h"

namespace zelq {

// The picture group 1..7 for a score 0..10; 0 for any other score.
int MessageGroup(int scnt);

// The judgement message: its picture file ("" when there is none) and the
// sentence the picture says, which screen readers speak.
struct EndMessage {
  QString picture;
  QString sentence;
};

// Draws the variant from the shared generator (on every call, before the
// group is chosen); the picture is JpgPath + "g<group>-<variant>.jpg" when
// that file exists. A score outside every group gives neither.
EndMessage endMessageChoose(const AppState& s, Random& rnd, int scnt);

// The picture of endMessageChoose.
QString endMessageGet(const AppState& s, Random& rnd, int scnt);

}  // namespace zelq

#pragma once
// A fresh state with a result history that the test writes directly, and
// recording services, for the charts' tests.

#include "core/AppState.h"
#include "core/Random.h"
#include "core/Services.h"
#include "support/FakeApiMod.h"
#include "support/RecordingUi.h"

namespace zelq::test {

struct ChartState {
  ChartState() {
    s.SetDefaults();
    s.HtmlPath = QStringLiteral("/opt/zelq/Html/");
  }

  // Genre g's latest answers: `right` "○", `wrong` "×", the rest never written.
  void Genre(int g, int right, int wrong) {
    for (int i = 0; i < kResultSlots; ++i)
      s.JanruMark[g][i] = i < right ? kMarkRight : i < right + wrong ? kMarkWrong : kMarkNone;
  }
  void Block(int slot, int16_t score, const char* label) {
    s.JikeiScore[slot] = score;
    s.JikeiLabel[slot] = QString::fromUtf8(label);
  }

  AppState s;
  RecordingUi ui;
  FakeApiMod api;
  Random rnd;
  Services sv{ui, api, rnd};
};

}  // namespace zelq::test

#include "core/AppState.h"

namespace zelq {

void AppState::SetDefaults() {
  RstOpen = 0;
  FormLeft = 0;
  FormTop = 0;
  CdDrive.clear();
  SeqMode = 0;
  JanruMode = 0;
  JSyuFlag.fill(0);
  JSyuFlag[8] = 1;  // K1, common anatomy
  MSyuMode = 1;
  NenjiSyu = 2;
  NenjiIdx = 6;
  ZuhanMode = 0;
  JikeiScore.fill(0);
  JikeiLabel.fill(QString());
  for (auto& row : JanruMark) row.fill(kMarkNone);
}

}  // namespace zelq

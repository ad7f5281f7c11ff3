/*
 * SetDefaults resets the options and result history before the settings file is read, leaving the
 * folders, zoom, database and RstCount as they are.
 */
#include "core/AppState.h"

namespace zelq {

void AppState::SetDefaults() {
  RstOpen = false;
  FormLeft = 0;
  FormTop = 0;
  CdDrive.clear();
  ZuhanImage.clear();
  SeqMode = ReviewMode::Off;
  JanruMode = DrillMode::ByGenre;
  JSyuFlag.fill(GenreFlag::Off);
  JSyuFlag[8] = GenreFlag::Chosen;  // K1, common anatomy
  MSyuMode = AnsweredFilter::LeaveOutCorrect;
  NenjiSyu = ExamPart::Common;
  // Examination 29 + 6, that is 35.
  NenjiIdx = 6;
  ZuhanMode = FigureMode::WithFigures;
  JikeiScore.fill(0);
  JikeiLabel.fill(QString());
  for (auto& row : JanruMark) row.fill(kMarkNone);
}

}  // namespace zelq

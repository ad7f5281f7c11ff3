#pragma once
// The process-wide state record: folders, options, result history and the
// open question database. One instance lives for the whole run.

#include "core/Options.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace zelq {

class Database;
class Recordset;

inline constexpr int kGenreCount = 13;
inline constexpr int kResultSlots = 20;  // JikeiScore, JikeiLabel, JanruMark rows

// Full-width hyphen-minus: a genre mark that was never written.
inline const QString kMarkNone = QStringLiteral("\uFF0D");
inline const QString kMarkRight = QStringLiteral("\u25CB");  // ○
inline const QString kMarkWrong = QStringLiteral("\u00D7");  // ×

struct AppState {
  AppState() = default;
  AppState(const AppState&) = delete;
  AppState& operator=(const AppState&) = delete;

  QString AppPath;    // program folder, always ending in "/"
  QString HtmlPath;   // AppPath + "Html/"
  QString AppFile;    // AppPath + "zelq.txt"
  QString JpgPath;    // AppPath + "jpg/"
  QString ZuhanPath;  // figure folder on the figure volume, ending in "/"
  QString CdDrive;    // mount point of the figure volume, "" when not found

  int16_t FormLeft = 0;  // shared window position in twips
  int16_t FormTop = 0;
  ReviewMode SeqMode = ReviewMode::Off;
  DrillMode JanruMode = DrillMode::ByGenre;
  std::array<GenreFlag, kGenreCount> JSyuFlag{};  // genres of genre mode
  AnsweredFilter MSyuMode = AnsweredFilter::AskAll;
  ExamPart NenjiSyu = ExamPart::Pt;
  int16_t NenjiIdx = 0;  // examination 29 + NenjiIdx
  FigureMode ZuhanMode = FigureMode::WithFigures;

  std::array<int16_t, kResultSlots> JikeiScore{};  // slot 19 is the newest
  std::array<QString, kResultSlots> JikeiLabel;
  std::array<std::array<QString, kResultSlots>, kGenreCount> JanruMark;

  std::shared_ptr<Database> Db;
  std::shared_ptr<Recordset> Rst;
  bool RstOpen = false;  // true while Rst is open
  int16_t RstCount = 0;  // questions in Rst

  // The defaults that start-up sets before the settings file is read.
  void SetDefaults();
};

}  // namespace zelq

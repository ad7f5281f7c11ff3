#pragma once
// The process-wide state record: folders, options, result history and the
// open question database. One instance lives for the whole run.

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "core/Options.h"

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

  QString AppPath;     // program folder, always ending in "/"
  QString HtmlPath;    // AppPath + "Html/"
  QString DataPath;    // folder of the files written: AppPath, or the user's data folder
  QString AppFile;     // DataPath + "zelq.txt"
  QString ZoomFile;    // DataPath + kZoomFileName
  QString JpgPath;     // AppPath + "jpg/"
  QString ZuhanPath;   // figure folder on the figure volume, ending in "/"
  QString CdDrive;     // mount point of the figure volume, "" when not found
  QString ZuhanImage;  // the figure image standing in for the volume, "" when none

  int ZoomPercent = 100;  // the zoom kept in ZoomFile
  int ZoomShown = 100;  // the zoom the windows are drawn at: ZoomPercent, or less on a small screen

  int16_t FormLeft = 0;  // shared window position in twips
  int16_t FormTop = 0;
  ReviewMode SeqMode = ReviewMode::Off;              // sequential review on or off
  DrillMode JanruMode = DrillMode::ByGenre;          // genre mode or examination mode
  std::array<GenreFlag, kGenreCount> JSyuFlag{};     // genres of genre mode
  AnsweredFilter MSyuMode = AnsweredFilter::AskAll;  // genre mode: all, or only those not yet right
  ExamPart NenjiSyu = ExamPart::Pt;                  // examination mode: PT, OT or common
  int16_t NenjiIdx = 0;                              // examination 29 + NenjiIdx
  FigureMode ZuhanMode = FigureMode::WithFigures;    // questions with figures or without

  // Time-series results, one slot per finished block; slot 19 is the newest.
  std::array<int16_t, kResultSlots> JikeiScore{};  // right answers x 10: a percent
  std::array<QString, kResultSlots> JikeiLabel;    // scope label (JikeiSGet), "" = no block
  // Per genre, its latest judgements: kMarkRight, kMarkWrong or kMarkNone.
  std::array<std::array<QString, kResultSlots>, kGenreCount> JanruMark;

  std::shared_ptr<Database> Db;    // the open question database
  std::shared_ptr<Recordset> Rst;  // the question set the options choose (MakeRst)
  bool RstOpen = false;            // true while Rst is open
  int16_t RstCount = 0;            // questions in Rst

  // The defaults that start-up sets before the settings file is read.
  void SetDefaults();
};

}  // namespace zelq

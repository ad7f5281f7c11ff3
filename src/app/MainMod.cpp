/*
 * Start-up runs in a fixed order: the instance lock comes first, so a second start touches no
 * files; then the folders, on which the database path depends; then the database, the defaults,
 * the settings file and the zoom. AppEnd writes the settings file before it closes the database.
 */
#include "app/MainMod.h"

#include "app/DataFolder.h"
#include "app/InstanceLock.h"
#include "core/AppFile.h"
#include "core/ErrorReport.h"
#include "core/Ui.h"
#include "core/Zoom.h"
#include "store/dbMod.h"

namespace zelq {

namespace {

const QString kMainSource = QStringLiteral("MainMod.Main");

void SetFolders(AppState& s, const QString& programFolder, Ui& ui) {
  s.AppPath = programFolder;
  if (!s.AppPath.endsWith(QLatin1Char('/'))) s.AppPath += QLatin1Char('/');
  s.HtmlPath = s.AppPath + QStringLiteral("Html/");
  s.JpgPath = s.AppPath + QStringLiteral("jpg/");
  // DataPath can differ from AppPath: it is the program folder when that can be written, otherwise
  // the user's data folder. The settings and zoom files follow DataPath, while Html and jpg stay
  // in the program folder.
  s.DataPath = WritableFolder(s.AppPath, ui, kMainSource);
  s.AppFile = s.DataPath + QStringLiteral("zelq.txt");
  s.ZoomFile = s.DataPath + kZoomFileName;
}

}  // namespace

StartResult Main(AppState& s, Services& sv, InstanceLock& lock, const QString& programFolder) {
  if (!lock.Acquire()) {
    lock.RequestRaise();
    return StartResult::AlreadyRunning;
  }
  SetFolders(s, programFolder, sv.ui);
  if (!Open_DB(s, sv.ui, s.DataPath + QStringLiteral("S3_ZELQ.mdb"), DatabasePassword())) {
    sv.ui.MsgBox(QStringLiteral("Error : DBオープンに失敗しました"),
                 kErrorTitlePrefix + kMainSource, MsgIcon::Critical);
    return StartResult::NoDatabase;
  }
  // The defaults are set first, and the settings file is read over them.
  s.SetDefaults();
  ReadAppFile(s, sv.ui);
  s.ZoomPercent = ReadZoomFile(s.ZoomFile);
  // The stored ZoomPercent is kept as read; the zoom actually shown is derived from it by
  // ZoomThatFits and may be smaller.
  s.ZoomShown = sv.ui.ZoomThatFits(s.ZoomPercent);
  sv.ui.Zoom(s.ZoomShown);
  return StartResult::ShowMenu;
}

void AppEnd(AppState& s, Services& sv) {
  const QString source = QStringLiteral("MainMod.AppEnd");
  Step(sv.ui, source, [&] { WriteAppFile(s, sv.ui); });
  Step(sv.ui, source, [&] { Close_DB(s, sv.ui); });
}

}  // namespace zelq

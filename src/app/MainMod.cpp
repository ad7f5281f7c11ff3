#include "app/MainMod.h"

#include "app/InstanceLock.h"
#include "core/AppFile.h"
#include "core/ErrorReport.h"
#include "core/Ui.h"
#include "store/dbMod.h"

namespace zelq {

namespace {

const QString kMainSource = QStringLiteral("MainMod.Main");

void SetFolders(AppState& s, const QString& programFolder) {
  s.AppPath = programFolder;
  if (!s.AppPath.endsWith(QLatin1Char('/'))) s.AppPath += QLatin1Char('/');
  s.HtmlPath = s.AppPath + QStringLiteral("Html/");
  s.AppFile = s.AppPath + QStringLiteral("zelq.txt");
  s.JpgPath = s.AppPath + QStringLiteral("jpg/");
}

}  // namespace

StartResult Main(AppState& s, Services& sv, InstanceLock& lock, const QString& programFolder) {
  if (!lock.Acquire()) return StartResult::AlreadyRunning;
  SetFolders(s, programFolder);
  if (!Open_DB(s, sv.ui, s.AppPath + QStringLiteral("S3_ZELQ.mdb"), DatabasePassword())) {
    sv.ui.MsgBox(QStringLiteral("Error : DBオープンに失敗しました"),
                 kErrorTitlePrefix + kMainSource, MsgIcon::Critical);
    return StartResult::NoDatabase;
  }
  s.SetDefaults();
  ReadAppFile(s, sv.ui);
  return StartResult::ShowMenu;
}

void AppEnd(AppState& s, Services& sv) {
  const QString source = QStringLiteral("MainMod.AppEnd");
  Step(sv.ui, source, [&] { WriteAppFile(s, sv.ui); });
  Step(sv.ui, source, [&] { Close_DB(s, sv.ui); });
}

}  // namespace zelq

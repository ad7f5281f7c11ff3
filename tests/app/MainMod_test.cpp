/*
 * Tests the program's start and end in one process. Each case starts the program in a temporary
 * program folder, then checks the state, the messages the recording UI was asked to show, and the
 * files left behind. The AppEnd cases check that the settings file is written and that the
 * database is closed even when writing fails.
 */
#include "app/MainMod.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/InstanceLock.h"
#include "store/Database.h"
#include "store/QuestionSet.h"
#include "store/dbMod.h"
#include "support/ProgramFolder.h"

namespace zelq::test {
namespace {

// The first line, 1, would switch the drill mode to by examination if the file were read, so a
// start that leaves JanruMode at ByGenre has not read it.
const QByteArray kOldSettings = "1\r\nold file\r\n";
const QString kDbFailed =
    QStringLiteral("国家試験問題 Error - MainMod.Main|Error : DBオープンに失敗しました");

TEST(MainStartUp, SetsFoldersDefaultsAndOpensTheDatabase) {
  ProgramFolder pf;
  ASSERT_EQ(pf.Start(), StartResult::ShowMenu);
  const QString root = pf.dir.path() + QLatin1Char('/');
  EXPECT_EQ(pf.state.AppPath, root);
  EXPECT_EQ(pf.state.HtmlPath, root + "Html/");
  EXPECT_EQ(pf.state.AppFile, root + "zelq.txt");
  EXPECT_EQ(pf.state.JpgPath, root + "jpg/");
  EXPECT_TRUE(pf.state.Db);
  EXPECT_EQ(pf.state.JanruMode, DrillMode::ByGenre);
  EXPECT_EQ(pf.state.JSyuFlag[8], GenreFlag::Chosen);
  EXPECT_EQ(pf.state.MSyuMode, AnsweredFilter::LeaveOutCorrect);
  EXPECT_EQ(pf.state.NenjiSyu, ExamPart::Common);
  EXPECT_EQ(pf.state.NenjiIdx, 6);
  EXPECT_EQ(pf.state.ZuhanMode, FigureMode::WithFigures);
  EXPECT_EQ(pf.state.JanruMark[12][19], kMarkNone);
  EXPECT_TRUE(pf.ui.shown.empty());
}

// A folder already ending in "/" must not give "//" in AppPath.
TEST(MainStartUp, ProgramFolderWithTrailingSeparatorKeepsOne) {
  ProgramFolder pf;
  ASSERT_EQ(Main(pf.state, pf.services, pf.lock, pf.dir.path() + "/"), StartResult::ShowMenu);
  EXPECT_EQ(pf.state.AppPath, pf.dir.path() + "/");
}

TEST(MainStartUp, ReadsTheSettingsFileOverTheDefaults) {
  ProgramFolder pf;
  pf.Write("zelq.txt", "1\r\n");
  ASSERT_EQ(pf.Start(), StartResult::ShowMenu);
  EXPECT_EQ(pf.state.JanruMode, DrillMode::ByExamination);
  EXPECT_EQ(pf.state.MSyuMode, AnsweredFilter::LeaveOutCorrect);
}

// The zoom comes from its own file and is drawn before the first window;
// the settings file is not involved.
TEST(MainStartUp, DrawsAtTheZoomKeptInItsOwnFile) {
  ProgramFolder pf;
  ASSERT_EQ(pf.Start(), StartResult::ShowMenu);
  EXPECT_EQ(pf.state.ZoomFile, pf.Path("zelq-zoom.txt"));
  // With no zoom file the start draws at 100. A kept 175 that the recording UI fits only at 150 is
  // drawn at 150, while ZoomPercent keeps 175.
  EXPECT_EQ(pf.ui.zooms, std::vector<int>{100});

  ProgramFolder kept;
  kept.Write("zelq-zoom.txt", "175\r\n");
  kept.ui.zoomFits = 150;
  ASSERT_EQ(kept.Start(), StartResult::ShowMenu);
  EXPECT_EQ(kept.ui.zooms, std::vector<int>{150});
  EXPECT_EQ(kept.state.ZoomPercent, 175);
  EXPECT_EQ(kept.state.ZoomShown, 150);
  EXPECT_TRUE(kept.ui.shown.empty());  // said on the options screen, not at every start
  EXPECT_FALSE(QFile::exists(kept.Path("zelq.txt")));
}

TEST(MainStartUp, MissingDatabaseShowsOnlyTheMessageAndTouchesNothing) {
  ProgramFolder pf({}, /*withDatabase=*/false);
  pf.Write("zelq.txt", kOldSettings);
  EXPECT_EQ(pf.Start(), StartResult::NoDatabase);
  EXPECT_EQ(pf.ui.Lines(), QStringList{kDbFailed});
  EXPECT_EQ(pf.ui.shown[0].icon, MsgIcon::Critical);
  EXPECT_EQ(pf.Read("zelq.txt"), kOldSettings);
  EXPECT_EQ(pf.state.JanruMode, DrillMode::ByGenre);  // the file was not read
}

TEST(MainStartUp, RefusedDatabaseReportsTheEngineErrorFirst) {
  struct Case {
    const char* name;
    bool randomBytes;
  };
  // The engine refuses both a database locked with another password and 8192 bytes of noise, each
  // byte (i*7919+13) mod 251. Its error, code 26, is shown first, the start's own message second,
  // and the settings file stays as it was.
  for (const Case c : {Case{"wrong password", false}, Case{"random bytes", true}}) {
    SCOPED_TRACE(c.name);
    ProgramFolder pf({}, false);
    if (c.randomBytes) {
      QByteArray noise;
      for (int i = 0; i < 8192; ++i) noise += char((i * 7919 + 13) % 251);
      pf.Write("S3_ZELQ.mdb", noise);
    } else {
      MakeDatabase(pf.dir.path(), Questions(1, 3, "K1", "35"), "not-the-password");
    }
    pf.Write("zelq.txt", kOldSettings);
    EXPECT_EQ(pf.Start(), StartResult::NoDatabase);
    ASSERT_EQ(pf.ui.shown.size(), 2u);
    EXPECT_EQ(pf.ui.shown[0].title, "国家試験問題 Error - dbMod.Open_DB");
    EXPECT_TRUE(pf.ui.shown[0].text.startsWith("26 : ")) << pf.ui.shown[0].text.toStdString();
    EXPECT_EQ(pf.ui.Lines()[1], kDbFailed);
    EXPECT_EQ(pf.Read("zelq.txt"), kOldSettings);
  }
}

// The first start holds the lock in the run folder, so a second Main with that folder stops before
// setting any path, opening the database or showing anything.
TEST(MainStartUp, SecondInstanceEndsAtOnceWithoutTouchingAnything) {
  ProgramFolder first;
  ASSERT_EQ(first.Start(), StartResult::ShowMenu);
  AppState second;
  RecordingUi ui;
  Services sv{ui, first.api, first.rnd};
  InstanceLock lock(first.Path("run"));
  EXPECT_EQ(Main(second, sv, lock, first.dir.path()), StartResult::AlreadyRunning);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_FALSE(second.Db);
  EXPECT_TRUE(second.AppPath.isEmpty());
}

TEST(AppEnd, WritesTheSettingsFileAndClosesTheDatabase) {
  ProgramFolder pf;
  ASSERT_EQ(pf.Start(), StartResult::ShowMenu);
  MakeRst(pf.state, pf.ui);
  ASSERT_TRUE(pf.state.RstOpen);
  AppEnd(pf.state, pf.services);
  // Its first line is the drill mode: "0" for the default by genre, where "1" reads as by
  // examination.
  EXPECT_EQ(pf.Read("zelq.txt").left(3), QByteArray("0\r\n"));
  EXPECT_FALSE(pf.state.Db);
  EXPECT_FALSE(pf.state.Rst);
  EXPECT_TRUE(pf.ui.shown.empty());
}

TEST(AppEnd, ClosesTheDatabaseEvenWhenTheFileCannotBeWritten) {
  ProgramFolder pf;
  ASSERT_EQ(pf.Start(), StartResult::ShowMenu);
  // A file in a folder that does not exist cannot be created, so the write fails; the one message
  // names WriteAppFile and the database is still closed.
  pf.state.AppFile = pf.Path("no-such-folder/zelq.txt");
  AppEnd(pf.state, pf.services);
  ASSERT_EQ(pf.ui.shown.size(), 1u);
  EXPECT_EQ(pf.ui.shown[0].title, "国家試験問題 Error - MainMod.WriteAppFile");
  EXPECT_FALSE(pf.state.Db);
}

}  // namespace
}  // namespace zelq::test

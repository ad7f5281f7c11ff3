#include "app/MainMod.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "app/InstanceLock.h"
#include "store/Database.h"
#include "store/QuestionSet.h"
#include "store/dbMod.h"
#include "support/ProgramFolder.h"

namespace zelq::test {
namespace {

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
  EXPECT_EQ(pf.Read("zelq.txt").left(3), QByteArray("0\r\n"));
  EXPECT_FALSE(pf.state.Db);
  EXPECT_FALSE(pf.state.Rst);
  EXPECT_TRUE(pf.ui.shown.empty());
}

TEST(AppEnd, ClosesTheDatabaseEvenWhenTheFileCannotBeWritten) {
  ProgramFolder pf;
  ASSERT_EQ(pf.Start(), StartResult::ShowMenu);
  pf.state.AppFile = pf.Path("no-such-folder/zelq.txt");
  AppEnd(pf.state, pf.services);
  ASSERT_EQ(pf.ui.shown.size(), 1u);
  EXPECT_EQ(pf.ui.shown[0].title, "国家試験問題 Error - MainMod.WriteAppFile");
  EXPECT_FALSE(pf.state.Db);
}

// A program folder that cannot be written, as after a system-wide install,
// beside a folder the child may write for its data home. Run() starts the
// program in a child process that cannot write the program folder (as root,
// the child becomes the user nobody, for whom the folder is read-only; root
// writes anywhere) and hands the start to `then`, whose result is the
// child's exit status.
struct ReadOnlyInstall {
  using Stages = std::function<int(StartResult, AppState&, Services&, RecordingUi&)>;

  ReadOnlyInstall() {
    const auto everyone = [](const QString& path, QFile::Permissions extra) {
      QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | extra);
    };
    const QFile::Permissions enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    everyone(pf.dir.path(), enter);
    everyone(pf.Path("S3_ZELQ.mdb"), {});
    everyone(data.path(), enter | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
  }
  ~ReadOnlyInstall() {
    QFile::setPermissions(pf.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  int Run(const QString& dataHome, const Stages& then) {
    const pid_t child = fork();
    if (child == 0) {
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
      qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
      AppState s;
      RecordingUi ui;
      FakeApiMod api;
      Random rnd;
      Services sv{ui, api, rnd};
      InstanceLock lock(data.filePath(QStringLiteral("run")));
      _exit(then(Main(s, sv, lock, pf.dir.path()), s, sv, ui));
    }
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  ProgramFolder pf;
  QTemporaryDir data;
};

TEST(MainStartUp, AProgramFolderThatCannotBeWrittenKeepsTheUsersFilesInTheirDataFolder) {
  ReadOnlyInstall install;
  const QByteArray before = install.pf.Read("S3_ZELQ.mdb");
  // The start, one recorded answer and the end; each stage that fails ends
  // the child with its own status.
  const int status = install.Run(
      install.data.path(), [&](StartResult started, AppState& s, Services& sv, RecordingUi& ui) {
        if (started != StartResult::ShowMenu) return 11;
        if (s.DataPath != install.data.path() + QStringLiteral("/zelq/")) return 12;
        s.SeqMode = ReviewMode::Sequential;
        MakeRst(s, ui);
        QuestionSet(s).RecordAnswer(true, kMarkRight, ui, QStringLiteral("test"));
        AppEnd(s, sv);
        return ui.shown.empty() ? 0 : 13;
      });
  EXPECT_EQ(status, 0);

  EXPECT_EQ(install.pf.Read("S3_ZELQ.mdb"), before);  // the installed files stay as they were
  EXPECT_FALSE(QFile::exists(install.pf.Path("zelq.txt")));
  const QString mine = install.data.filePath(QStringLiteral("zelq/"));
  EXPECT_TRUE(QFile::exists(mine + "zelq.txt"));
  auto db = Database::Open(mine + "S3_ZELQ.mdb", DatabasePassword());
  auto rst = db->OpenRecordset(QStringLiteral("SELECT * FROM tblMain ORDER BY [NO] ASC"));
  EXPECT_EQ(rst->Field(QStringLiteral("正解")).toString(), QStringLiteral("ON"));
}

TEST(MainStartUp, ADataFolderThatCannotBeMadeIsReportedBeforeTheDatabaseMessage) {
  ReadOnlyInstall install;
  const QString notAFolder = install.data.filePath(QStringLiteral("file"));
  {
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const QByteArray before = install.pf.Read("S3_ZELQ.mdb");
  const int status =
      install.Run(notAFolder, [&](StartResult started, AppState&, Services&, RecordingUi& ui) {
        if (started != StartResult::NoDatabase) return 11;
        if (ui.Lines().size() != 2 || ui.Lines()[1] != kDbFailed) return 12;
        if (ui.shown[0].title != "国家試験問題 Error - MainMod.Main") return 13;
        return ui.shown[0].text.startsWith("75 : ") ? 0 : 14;
      });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(install.pf.Read("S3_ZELQ.mdb"), before);
  EXPECT_FALSE(QFile::exists(install.pf.Path("zelq.txt")));
}

#ifdef ZELQ_EXECUTABLE
// Whether the process holds a flock() lock, as the kernel lists it.
bool HoldsFlock(qint64 pid) {
  QFile locks(QStringLiteral("/proc/locks"));
  if (!locks.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : locks.readAll().split('\n')) {
    const QList<QByteArray> f = line.simplified().split(' ');
    if (f.size() > 4 && f[1] == "FLOCK" && f[4] == QByteArray::number(pid)) return true;
  }
  return false;
}

// The real program, started twice from one program folder.
TEST(SingleInstance, SecondProcessEndsAtOnceAndChangesNothing) {
  ProgramFolder pf;
  const QString exe = pf.Path("zelq");
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZELQ_EXECUTABLE), exe));
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", pf.Path("run"));
  env.insert("QT_QPA_PLATFORM", "offscreen");

  QProcess first;
  first.setProcessEnvironment(env);
  first.start(exe, {});
  ASSERT_TRUE(first.waitForStarted());
  for (int i = 0; i < 200 && !HoldsFlock(first.processId()); ++i) QThread::msleep(50);
  ASSERT_TRUE(HoldsFlock(first.processId()));
  const QByteArray dbBefore = pf.Read("S3_ZELQ.mdb");

  QProcess second;
  second.setProcessEnvironment(env);
  second.start(exe, {});
  EXPECT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_FALSE(QFile::exists(pf.Path("zelq.txt")));
  EXPECT_EQ(pf.Read("S3_ZELQ.mdb"), dbBefore);

  first.terminate();
  first.waitForFinished(10000);
}
#endif

}  // namespace
}  // namespace zelq::test

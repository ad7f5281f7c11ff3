// Start-up where POSIX file permissions and processes matter: a program
// folder that cannot be written, and the single instance of the real program.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "app/InstanceLock.h"
#include "app/MainMod.h"
#include "store/Database.h"
#include "store/QuestionSet.h"
#include "store/dbMod.h"
#include "support/FileModes.h"
#include "support/ProgramFolder.h"

namespace zelq::test {
namespace {

const QString kDbFailed =
    QStringLiteral("国家試験問題 Error - MainMod.Main|Error : DBオープンに失敗しました");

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

// The copy of the installed database and the settings file are the user's
// new files: the usual mode less the umask, whatever the installed file has.
TEST(MainStartUp, TheUsersNewFilesInTheirDataFolderTakeTheUsualModeLessTheUmask) {
  for (const mode_t mask : kUmasks) {
    SCOPED_TRACE(mask);
    const ScopedUmask umask(mask);
    ReadOnlyInstall install;
    const int status = install.Run(
        install.data.path(), [](StartResult started, AppState& s, Services& sv, RecordingUi& ui) {
          if (started != StartResult::ShowMenu) return 11;
          AppEnd(s, sv);
          return ui.shown.empty() ? 0 : 12;
        });
    EXPECT_EQ(status, 0);
    const QString mine = install.data.filePath(QStringLiteral("zelq/"));
    EXPECT_EQ(ModeOf(mine + "S3_ZELQ.mdb"), 0666 & ~mask);
    EXPECT_EQ(ModeOf(mine + "zelq.txt"), 0666 & ~mask);
  }
}

// A link the user put in the data folder is never replaced by the copy, not
// even one that points nowhere (a drive not mounted): the start says the
// database did not open.
TEST(MainStartUp, ALinkInTheDataFolderIsNeverReplacedByTheCopy) {
  ReadOnlyInstall install;
  const QString mine = install.data.filePath(QStringLiteral("zelq/"));
  const QString elsewhere = install.data.filePath(QStringLiteral("elsewhere/S3_ZELQ.mdb"));
  ASSERT_TRUE(QDir().mkpath(mine));
  ASSERT_TRUE(QFile::link(elsewhere, mine + "S3_ZELQ.mdb"));
  const int status = install.Run(
      install.data.path(), [](StartResult started, AppState&, Services&, RecordingUi& ui) {
        return started == StartResult::NoDatabase && ui.Lines() == QStringList{kDbFailed} ? 0 : 11;
      });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(QFileInfo(mine + "S3_ZELQ.mdb").symLinkTarget(), elsewhere);
  EXPECT_FALSE(QFileInfo::exists(elsewhere));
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

// A later start asks the running one to come to the front, once per start;
// a socket left by an instance that died is taken over.
TEST(SingleInstance, ALaterStartAsksTheRunningOneToComeToTheFront) {
  int argc = 1;
  char name[] = "zelq_startup_posix_tests";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  const QTemporaryDir run;
  QFile stale(run.filePath(QStringLiteral("zelq.lock.raise")));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.close();

  InstanceLock running(run.path());
  ASSERT_TRUE(running.Acquire());
  int raised = 0;
  running.OnRaiseRequest([&raised] { ++raised; });
  for (int start = 1; start <= 2; ++start) {
    InstanceLock later(run.path());
    ASSERT_FALSE(later.Acquire());
    later.RequestRaise();
    for (int i = 0; i < 100 && raised < start; ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      QThread::msleep(10);
    }
    EXPECT_EQ(raised, start);
  }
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

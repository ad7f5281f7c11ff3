// The settings file where POSIX file kinds, permissions and error texts
// matter: errno's reports, FIFOs and devices, links, permission bits.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "AppFileFixture.h"
#include "support/FileModes.h"

namespace zelq {
namespace {

// A first file takes the usual mode less the umask, as any program's new
// file; a file written before keeps its own mode.
TEST_F(AppFileTest, AFirstFileTakesTheUsualModeLessTheUmaskAndALaterOneKeepsItsMode) {
  for (const mode_t mask : test::kUmasks) {
    SCOPED_TRACE(mask);
    const test::ScopedUmask umask(mask);
    QTemporaryDir caseDir;
    s.AppFile = caseDir.filePath("zelq.txt");
    WriteAppFile(s, ui);
    EXPECT_EQ(test::ModeOf(s.AppFile), 0666 & ~mask);
    ASSERT_EQ(::chmod(QFile::encodeName(s.AppFile).constData(), 0640), 0);
    WriteAppFile(s, ui);
    EXPECT_EQ(test::ModeOf(s.AppFile), mode_t{0640});
  }
  EXPECT_EQ(ui.Lines(), QStringList());
}

TEST_F(AppFileTest, UnreadableFileIsReportedOnce) {
  ASSERT_TRUE(QDir().mkdir(s.AppFile));
  ReadAppFile(s, ui);
  EXPECT_TRUE(ChangedValues(s).empty());
  EXPECT_EQ(ui.Lines(), QStringList{QString(kReadTitle) + "|21 : Is a directory"});
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].icon, MsgIcon::Critical);
}

struct WriteFailure {
  const char* name;
  const char* appFile;  // relative to the test folder
  const char* folder;   // made before writing, "" for none
  const char* file;     // made before writing, "" for none
  const char* report;
};

TEST_F(AppFileTest, FailedWriteIsReportedOnceAndKeepsTheOldFile) {
  const QByteArray old = "1\r\nold\r\n";
  const WriteFailure cases[] = {
      {"folder missing", "missing/zelq.txt", "", "", "2 : No such file or directory"},
      {"folder is a file", "plain/zelq.txt", "", "plain", "20 : Not a directory"},
      {"file name taken by a folder", "zelq.txt", "zelq.txt/inside", "", "21 : Is a directory"},
  };
  for (const WriteFailure& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir caseDir;
    ASSERT_TRUE(caseDir.isValid());
    if (*c.folder) {
      ASSERT_TRUE(QDir().mkpath(caseDir.filePath(c.folder)));
    }
    if (*c.file) WriteBytes(caseDir.filePath(c.file), old);
    const QStringList before = EntriesOf(caseDir.path());
    s.AppFile = caseDir.filePath(c.appFile);
    test::RecordingUi caseUi;

    WriteAppFile(s, caseUi);

    EXPECT_EQ(caseUi.Lines(), QStringList{QString(kWriteTitle) + "|" + c.report});
    EXPECT_EQ(EntriesOf(caseDir.path()), before);  // no temporary file left
    if (*c.file) {
      EXPECT_EQ(ReadBytes(caseDir.filePath(c.file)), old);
    }
  }
}

// A FIFO, a device behind a link, a huge file without line ends: the start
// neither hangs nor swallows memory, and nothing beyond the bound is read.
TEST_F(AppFileTest, OnlyARegularFileIsReadAndOnlyUpToABound) {
  const QString notRegular =
      QString(kReadTitle) + "|75 : Path/File access error: not a regular file";
  struct Case {
    const char* name;
    std::function<void(const QString&)> make;
    Values changed;
    QStringList reports;
  };
  const std::vector<Case> cases = {
      {"fifo",
       [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path), 0600), 0); },
       {},
       {notRegular}},
      {"link to /dev/zero",
       [](const QString& path) { QFile::link("/dev/zero", path); },
       {},
       {notRegular}},
      {"200 MB without a line end",
       [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("1");
         ASSERT_TRUE(file.resize(200 * 1024 * 1024));
       },
       {},
       {}},
      {"a line cut by the bound is not taken",
       [this](const QString& path) {
         WriteBytes(path, "1\r\n1,1,1,1,1,1,1,1,1,1,1,1,1\r\n" + QByteArray(70000, '0'));
       },
       Merged({{"JanruMode", "1"}}, Each("JSyuFlag", kFlagsOffByDefault, "1")),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir caseDir;
    AppState state;
    state.SetDefaults();
    state.AppFile = caseDir.filePath("zelq.txt");
    c.make(state.AppFile);
    test::RecordingUi caseUi;
    ReadAppFile(state, caseUi);
    EXPECT_EQ(ChangedValues(state), c.changed);
    EXPECT_EQ(caseUi.Lines(), c.reports);
  }
}

// A leftover temporary folder does not stop the write; a link keeps pointing
// at its file, which is replaced whole; the file keeps its permission bits.
TEST_F(AppFileTest, WriteReplacesTheFileBehindALinkAndKeepsItsMode) {
  ASSERT_TRUE(QDir().mkpath(dir.filePath("zelq.txt.tmp")));
  ASSERT_TRUE(QDir().mkpath(dir.filePath("data")));
  WriteBytes(dir.filePath("data/settings.txt"), "old");
  ASSERT_TRUE(QFile::setPermissions(dir.filePath("data/settings.txt"),
                                    QFile::ReadOwner | QFile::WriteOwner));
  ASSERT_TRUE(QFile::link("data/settings.txt", s.AppFile));
  s.JanruMode = DrillMode::ByExamination;

  WriteAppFile(s, ui);

  EXPECT_EQ(ui.Lines(), QStringList());
  EXPECT_EQ(QFileInfo(s.AppFile).symLinkTarget(), dir.filePath("data/settings.txt"));
  EXPECT_EQ(ReadBytes(dir.filePath("data/settings.txt")), AppFileBytes(s));
  EXPECT_EQ(QFile::permissions(dir.filePath("data/settings.txt")),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
  EXPECT_EQ(EntriesOf(dir.filePath("data")), QStringList{"settings.txt"});
}

}  // namespace
}  // namespace zelq

#include "core/AppFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/RecordingUi.h"

namespace zelq {
namespace {

using Values = std::map<std::string, std::string>;

const char* const kReadTitle = "国家試験問題 Error - MainMod.ReadAppFile";
const char* const kWriteTitle = "国家試験問題 Error - MainMod.WriteAppFile";

// Code page 932 bytes of the marks.
const QByteArray kNoneBytes = "\x81\x7C";   // －
const QByteArray kRightBytes = "\x81\x9B";  // ○
const QByteArray kWrongBytes = "\x81\x7E";  // ×

// `field` twenty times, joined by commas.
QByteArray Row(const QByteArray& field) { return (field + ',').repeated(kResultSlots - 1) + field; }

// The first-run file, one entry per line, without line ends.
QList<QByteArray> FirstRunLines() {
  QList<QByteArray> lines{"0", "0,0,0,0,0,0,0,0,1,0,0,0,0", "1", "2", "6", "0", Row("0"), Row("")};
  for (int g = 0; g < kGenreCount; ++g) lines << Row(kNoneBytes);
  return lines;
}

QByteArray Joined(const QList<QByteArray>& lines, const QByteArray& end = "\r\n") {
  QByteArray out;
  for (const QByteArray& line : lines) out += line + end;
  return out;
}

// The first-run file with some of its lines (numbered from 1) replaced and
// `tail` after line 21 in place of the extra line end.
QByteArray FirstRunWith(const std::map<int, QByteArray>& replaced,
                        const QByteArray& tail = "\r\n") {
  QList<QByteArray> lines = FirstRunLines();
  for (const auto& [number, text] : replaced) lines[number - 1] = text;
  return Joined(lines) + tail;
}

// Every option and result of the state by name, as UTF-8 text.
Values ValuesOf(const AppState& s) {
  Values v;
  auto put = [&](const std::string& key, const QString& value) { v[key] = value.toStdString(); };
  // Appended, not "[" + std::to_string(i): GCC 12 at -O3 takes the literal
  // prepended to a temporary string for an overlapping copy (-Wrestrict).
  auto index = [](int i) { return std::string("[").append(std::to_string(i)).append("]"); };
  put("JanruMode", QString::number(FileNumber(s.JanruMode)));
  put("MSyuMode", QString::number(FileNumber(s.MSyuMode)));
  put("NenjiSyu", QString::number(FileNumber(s.NenjiSyu)));
  put("NenjiIdx", QString::number(s.NenjiIdx));
  put("ZuhanMode", QString::number(FileNumber(s.ZuhanMode)));
  for (int g = 0; g < kGenreCount; ++g)
    put("JSyuFlag" + index(g), QString::number(FileNumber(s.JSyuFlag[g])));
  for (int i = 0; i < kResultSlots; ++i) {
    put("JikeiScore" + index(i), QString::number(s.JikeiScore[i]));
    put("JikeiLabel" + index(i), s.JikeiLabel[i]);
    for (int g = 0; g < kGenreCount; ++g) put("JanruMark" + index(g) + index(i), s.JanruMark[g][i]);
  }
  return v;
}

// The values that differ from the defaults.
Values ChangedValues(const AppState& s) {
  AppState defaults;
  defaults.SetDefaults();
  const Values base = ValuesOf(defaults);
  Values changed;
  for (const auto& [key, value] : ValuesOf(s)) {
    if (base.at(key) != value) changed[key] = value;
  }
  return changed;
}

// name[i] = value for each of `indexes`.
Values Each(const std::string& name, const std::vector<int>& indexes, const std::string& value) {
  Values v;
  for (const int i : indexes) v[name + "[" + std::to_string(i) + "]"] = value;
  return v;
}

const std::vector<int> kAllSlots = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                    10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
const std::vector<int> kFlagsOffByDefault = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12};

Values Merged(Values a, const Values& b) {
  a.insert(b.begin(), b.end());
  return a;
}

QStringList EntriesOf(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

class AppFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    s.SetDefaults();
    s.AppFile = dir.filePath("zelq.txt");
  }

  void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
  }

  QStringList Entries() const { return EntriesOf(dir.path()); }

  QTemporaryDir dir;
  AppState s;
  test::RecordingUi ui;
};

TEST_F(AppFileTest, FirstRunFileHasExactBytes) {
  const QByteArray expected = Joined(FirstRunLines()) + "\r\n";
  EXPECT_EQ(AppFileBytes(s), expected);

  WriteAppFile(s, ui);
  EXPECT_EQ(ReadBytes(s.AppFile), expected);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(Entries(), QStringList{"zelq.txt"});

  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(s.AppFile).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644 & ~mask);
}

TEST_F(AppFileTest, EveryFieldSurvivesWriteAndRead) {
  s.JanruMode = DrillMode::ByExamination;
  constexpr GenreFlag Y = GenreFlag::Chosen, N = GenreFlag::Off;
  s.JSyuFlag = {Y, N, Y, Y, N, N, Y, N, N, Y, N, Y, Y};
  s.MSyuMode = AnsweredFilter::AskAll;
  s.NenjiSyu = ExamPart::Ot;
  s.NenjiIdx = 3;
  s.ZuhanMode = FigureMode::WithoutFigures;
  const QString marks[] = {kMarkRight, kMarkWrong, kMarkNone};
  for (int i = 0; i < kResultSlots; ++i) {
    s.JikeiScore[i] = static_cast<int16_t>(i % 2 ? 32767 - i : -32768 + i);
    s.JikeiLabel[i] = QStringLiteral("P %1 第%2回").arg(i).arg(i + 40);
    for (int g = 0; g < kGenreCount; ++g) s.JanruMark[g][i] = marks[(g + i) % 3];
  }
  WriteAppFile(s, ui);
  WriteAppFile(s, ui);  // replaces the file written just before

  AppState read;
  read.SetDefaults();
  read.AppFile = s.AppFile;
  ReadAppFile(read, ui);
  EXPECT_EQ(ValuesOf(read), ValuesOf(s));
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(Entries(), QStringList{"zelq.txt"});
}

struct ReadCase {
  const char* name;
  QByteArray file;
  Values changed;                    // values that end up other than the defaults
  std::vector<std::string> reports;  // "title|text" of every box
};

std::vector<ReadCase> ReadCases() {
  const std::string overflow = std::string(kReadTitle) + "|6 : Overflow";
  return {
      {"values of lines 1 to 6 taken",
       FirstRunWith(
           {{1, "1"}, {2, "1,0,1,0,0,0,0,0,0,0,0,0,1"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "1"}}),
       {{"JanruMode", "1"},
        {"JSyuFlag[0]", "1"},
        {"JSyuFlag[2]", "1"},
        {"JSyuFlag[8]", "0"},
        {"JSyuFlag[12]", "1"},
        {"MSyuMode", "0"},
        {"NenjiSyu", "0"},
        {"NenjiIdx", "0"},
        {"ZuhanMode", "1"}},
       {}},
      {"blanks around values of lines 1 to 6 ignored",
       FirstRunWith({{1, " 1"},
                     {2, "1 ,0,0,0,0,0,0,0,0 ,0,0,0, 1"},
                     {3, "0 "},
                     {4, " 1"},
                     {5, "\t3"},
                     {6, "1 "}}),
       {},
       {}},
      {"values outside each line's choices ignored",
       FirstRunWith({{1, "2"}, {3, "-1"}, {4, "3"}, {5, "7"}, {6, "01"}}),
       {},
       {}},
      {"line 2 with 12 fields ignored", FirstRunWith({{2, "1,1,1,1,1,1,1,1,0,1,1,1"}}), {}, {}},
      {"line 2 with 14 fields ignored", FirstRunWith({{2, "1,1,1,1,1,1,1,1,0,1,1,1,1,1"}}), {}, {}},
      {"a flag other than 0 or 1 keeps only that flag",
       FirstRunWith({{2, "1,1,2,1,1,1,1,1,x,1,1,1,1"}}),
       Each("JSyuFlag", {0, 1, 3, 4, 5, 6, 7, 9, 10, 11, 12}, "1"),
       {}},
      {"scores round half to even",
       FirstRunWith({{7, "50.5,51.5,-2.5,+7,.5,3.,-0,1.49,0,0,0,0,0,0,0,0,0,0,0,-12"}}),
       {{"JikeiScore[0]", "50"},
        {"JikeiScore[1]", "52"},
        {"JikeiScore[2]", "-2"},
        {"JikeiScore[3]", "7"},
        {"JikeiScore[5]", "3"},
        {"JikeiScore[7]", "1"},
        {"JikeiScore[19]", "-12"}},
       {}},
      {"score fields that are no plain numbers keep their slots",
       FirstRunWith({{7, "abc, 5,5 ,1e3,0x10,\x82\x54,inf,nan,-,.,+.,1.2.3,--1,,9,0,0,0,0,0"}}),
       {{"JikeiScore[14]", "9"}},
       {}},
      {"scores out of range reported, the others taken",
       FirstRunWith({{7,
                      "1,40000,2,-40000,3,32767.5,-32768.5,32767.4,0,0,0,0,0,0,0,0,0,0,0,"
                      "99999999999999999999999999999999999999999999999999999999999999"}}),
       {{"JikeiScore[0]", "1"},
        {"JikeiScore[2]", "2"},
        {"JikeiScore[4]", "3"},
        {"JikeiScore[6]", "-32768"},
        {"JikeiScore[7]", "32767"}},
       {overflow, overflow, overflow, overflow}},
      {"labels taken unchanged",
       FirstRunWith({{8, " P 1 ,\x82\xA0" + QByteArray(18, ',') + "z"}}),
       {{"JikeiLabel[0]", " P 1 "}, {"JikeiLabel[1]", "あ"}, {"JikeiLabel[19]", "z"}},
       {}},
      {"a mark with a comma skips its line, the next keeps its genre",
       FirstRunWith({{9, Row(kRightBytes) + "," + kWrongBytes}, {10, Row(kWrongBytes)}}),
       Each("JanruMark[1]", kAllSlots, "×"),
       {}},
      {"an empty file changes nothing", "", {}, {}},
      {"a short file sets only its lines",
       "1\r\n1,1,1,1,1,1,1,1,1,1,1,1,1",
       Merged({{"JanruMode", "1"}}, Each("JSyuFlag", kFlagsOffByDefault, "1")),
       {}},
      {"lines after line 21 are not used",
       FirstRunWith({{21, Row(kRightBytes)}}, Row(kWrongBytes) + "\r\n1\r\n" + Row("7") + "\r\n"),
       Each("JanruMark[12]", kAllSlots, "○"),
       {}},
      {"LF, lone CR and CR LF each end one line",
       Joined({"1", "0,0,0,0,0,0,0,0,1,0,0,0,0", "0"}, "\n") + Joined({"1", "3"}, "\r") +
           Joined({"1", Row("4")}),
       Merged({{"JanruMode", "1"},
               {"MSyuMode", "0"},
               {"NenjiSyu", "1"},
               {"NenjiIdx", "3"},
               {"ZuhanMode", "1"}},
              Each("JikeiScore", kAllSlots, "4")),
       {}},
      {"an empty line counts as a line",
       "\r\n1,1,1,1,1,1,1,1,1,1,1,1,1\r\n\r\n1\r\n",
       Merged({{"NenjiSyu", "1"}}, Each("JSyuFlag", kFlagsOffByDefault, "1")),
       {}},
  };
}

TEST_F(AppFileTest, ReaderTakesOnlyWhatEachLineAccepts) {
  for (const ReadCase& c : ReadCases()) {
    SCOPED_TRACE(c.name);
    AppState state;
    state.SetDefaults();
    state.AppFile = s.AppFile;
    WriteBytes(state.AppFile, c.file);
    test::RecordingUi caseUi;

    ReadAppFile(state, caseUi);

    EXPECT_EQ(ChangedValues(state), c.changed);
    std::vector<std::string> reports;
    for (const QString& line : caseUi.Lines()) reports.push_back(line.toStdString());
    EXPECT_EQ(reports, c.reports);
    for (const auto& shown : caseUi.shown) EXPECT_EQ(shown.icon, MsgIcon::Critical);
  }
}

TEST_F(AppFileTest, MissingFileChangesNothingSilently) {
  ReadAppFile(s, ui);
  EXPECT_TRUE(ChangedValues(s).empty());
  EXPECT_TRUE(ui.shown.empty());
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

// Labels and marks are taken unchanged, also bytes that are no code page 932
// or a character's rarer spelling: the next write gives them back as they were.
TEST_F(AppFileTest, BytesThatAreNoCodePage932SurviveReadAndWrite) {
  // "\xEE\xFB" is a character that code page 932 also spells "\xFA\x56".
  const QByteArray file = FirstRunWith({{8,
                                         "\x81,\xFF"
                                         "a,\x81 b,\x82\xA0\x80,\xEE\xEE\xFB" +
                                             QByteArray(15, ',')},
                                        {21, Row("\xFD\x81\x9B")}});
  WriteBytes(s.AppFile, file);
  ReadAppFile(s, ui);
  EXPECT_EQ(s.JikeiLabel[3], QStringLiteral("あ") + QChar(0xDC80));
  WriteAppFile(s, ui);
  EXPECT_EQ(ui.Lines(), QStringList());
  EXPECT_EQ(ReadBytes(s.AppFile), file);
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

/*
 * Tests the zoom steps, the fitting of a zoom to the screen, and the small file that keeps the
 * chosen step apart from zelq.txt. NextZoom and FittingZoom are checked as plain functions.
 * ChangeZoom is checked through RecordingUi, which records each zoom drawn and each box shown.
 */
#include "core/Zoom.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/AppState.h"
#include "support/RecordingUi.h"

namespace zelq {
namespace {

// The cases walk a list from 100 to 200 in strides of 25; a step past either end stays at that
// end.
TEST(Zoom, StepsUpAndDownWithinTheList) {
  struct Case {
    int percent, direction, next;
  } const cases[] = {{100, 1, 125},  {175, 1, 200},  {200, 1, 200}, {125, -1, 100},
                     {100, -1, 100}, {150, -1, 125}, {130, 1, 125}};  // off the list: from 100
  for (const Case& c : cases)
    EXPECT_EQ(NextZoom(c.percent, c.direction), c.next) << c.percent << " " << c.direction;
}

// A zoom fits when the window scaled by it fits the room both ways: 767 × 548 at 200 % needs 1534
// × 1096, so one pixel less either way gives 175 %. On 1366 × 728, 150 % would be 822 high, so 125
// % is taken.
TEST(Zoom, FitsTheLargestStepUpToTheWantedOne) {
  const QSizeF window(767, 548);
  struct Case {
    int wanted;
    QSizeF room;
    int fitting;
  } const cases[] = {
      {200, {1534, 1096}, 200},  // exactly twice
      {200, {1533, 1096}, 175},  // a pixel too narrow
      {200, {2000, 1095}, 175},  // a pixel too low
      {150, {2560, 1600}, 150},  // room for more, but 150 is asked
      {200, {1366, 728}, 125},   // a small laptop's screen
      {125, {640, 480}, 100},    // nothing fits: never below 100
  };
  for (const Case& c : cases)
    EXPECT_EQ(FittingZoom(c.wanted, c.room, window), c.fitting)
        << c.wanted << " " << c.room.width();
}

// Both files sit in one temporary folder, so a test can tell which of the two a change writes.
class ZoomFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.DataPath = dir.path() + "/";
    s.AppFile = s.DataPath + "zelq.txt";
    s.ZoomFile = s.DataPath + kZoomFileName;
  }
  void Write(const QByteArray& bytes) {
    QFile f(s.ZoomFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray Read() {
    QFile f(s.ZoomFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
  }

  QTemporaryDir dir;
  AppState s;
  test::RecordingUi ui;
};

// Only a whole step counts, with blanks or a line end around it allowed; any other content, a
// missing file or a folder gives 100.
TEST_F(ZoomFileTest, ReadsAStepAndNothingElse) {
  EXPECT_EQ(ReadZoomFile(s.ZoomFile), 100);  // no file
  struct Case {
    QByteArray bytes;
    int percent;
  } const cases[] = {{"150\r\n", 150}, {"175", 175},  {" 200 \n", 200},
                     {"130\r\n", 100}, {"abc", 100},  {"", 100},
                     {"-125", 100},    {"1500", 100}, {QByteArray(4096, '1'), 100}};
  for (const Case& c : cases) {
    Write(c.bytes);
    EXPECT_EQ(ReadZoomFile(s.ZoomFile), c.percent) << c.bytes.left(20).constData();
  }
  QFile::remove(s.ZoomFile);
  ASSERT_TRUE(QDir().mkdir(s.ZoomFile));  // a folder of that name
  EXPECT_EQ(ReadZoomFile(s.ZoomFile), 100);
}

// One change draws once, sets both ZoomShown and ZoomPercent, and writes the step with CR LF to
// the zoom file alone.
TEST_F(ZoomFileTest, AChangeIsDrawnAndKeptInItsOwnFile) {
  ChangeZoom(s, ui, 150);
  EXPECT_EQ(ui.zooms, std::vector<int>{150});
  EXPECT_EQ(s.ZoomShown, 150);
  EXPECT_EQ(s.ZoomPercent, 150);
  EXPECT_EQ(Read(), "150\r\n");
  EXPECT_EQ(ReadZoomFile(s.ZoomFile), 150);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{kZoomFileName});  // no zelq.txt

  ChangeZoom(s, ui, 130);  // not a step: nothing happens
  EXPECT_EQ(ui.zooms, std::vector<int>{150});
  EXPECT_EQ(Read(), "150\r\n");
}

// The windows are drawn anew with the state already changed, so that what
// they show of it (the options screen's list) is the new zoom.
struct WatchingUi : test::RecordingUi {
  explicit WatchingUi(const AppState& s) : s(s) {}
  // Records the state at the moment each zoom is drawn, so a test can see whether ChangeZoom
  // updated it before drawing.
  void Zoom(int percent) override {
    seen.push_back({s.ZoomPercent, s.ZoomShown});
    RecordingUi::Zoom(percent);
  }
  const AppState& s;
  std::vector<std::pair<int, int>> seen;
};

TEST_F(ZoomFileTest, AZoomTooLargeForTheScreenIsCappedSayingWhy) {
  WatchingUi ui(s);
  ui.zoomFits = 125;
  ChangeZoom(s, ui, 200);
  EXPECT_EQ(ui.zooms, std::vector<int>{125});
  EXPECT_EQ(ui.seen, (std::vector<std::pair<int, int>>{{125, 125}}));
  EXPECT_EQ(s.ZoomShown, 125);
  EXPECT_EQ(s.ZoomPercent, 125);
  EXPECT_EQ(Read(), "125\r\n");
  EXPECT_EQ(
      ui.Lines(),
      QStringList{"メッセージ|表示の大きさ 200 % はこの画面に収まりません。125 % で表示します。"});
}

// A folder at the zoom file's path makes the write fail; the new zoom is still shown, and one box
// names the file's path.
TEST_F(ZoomFileTest, AFileThatCannotBeWrittenIsReportedAndTheZoomStays) {
  ASSERT_TRUE(QDir().mkdir(s.ZoomFile));  // nothing can replace a folder
  ChangeZoom(s, ui, 175);
  EXPECT_EQ(s.ZoomShown, 175);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_TRUE(ui.shown[0].text.startsWith("表示の大きさを保存できませんでした。"))
      << ui.shown[0].text.toStdString();
  EXPECT_TRUE(ui.shown[0].text.contains(s.ZoomFile));
}

TEST(ZoomNote, SaysWhyTheWindowsAreSmallerOnlyWhenTheyAre) {
  EXPECT_EQ(ZoomNote(150, 150), "");
  EXPECT_EQ(ZoomNote(200, 150), "画面に収まらないため、150 % で表示しています。");
}

}  // namespace
}  // namespace zelq

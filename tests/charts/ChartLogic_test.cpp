// What both charts do as windows, without widgets: the help page and handing
// back with the shared position stored.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "charts/ChartState.h"
#include "charts/JanruCHLogic.h"
#include "charts/JikeiCHLogic.h"
#include "platform/QStringPrinter.h"

namespace zelq::test {
namespace {

// One chart under test: its form name for messages, its help page file and a factory making its
// logic over given state and services.
struct Chart {
  const char* form;
  const char* helpPage;
  std::function<std::unique_ptr<ChartLogic>(AppState&, Services&)> make;
};

// Every test below loops over both charts, so each expectation must hold for either one.
const Chart kCharts[] = {
    {"frmJanruCH", "menu32.htm",
     [](AppState& s, Services& sv) { return std::make_unique<JanruCHLogic>(s, sv); }},
    {"frmJikeiCH", "menu31.htm",
     [](AppState& s, Services& sv) { return std::make_unique<JikeiCHLogic>(s, sv); }},
};

struct Bench : ChartState {
  // The base ChartState, with its s and sv, is built before this member, so the factory receives
  // fully made state and services.
  explicit Bench(const Chart& chart) : logic(chart.make(s, sv)) {}
  std::unique_ptr<ChartLogic> logic;
};

TEST(ChartLogicTest, HelpOpensTheChartsOwnPage) {
  for (const Chart& chart : kCharts) {
    Bench b(chart);
    b.logic->cmdHelp_Click();
    // The page path is HtmlPath, set by ChartState, followed by the chart's own file name.
    EXPECT_EQ(b.api.helpPages, QStringList{"/opt/zelq/Html/" + QString::fromLatin1(chart.helpPage)})
        << chart.form;
  }
}

TEST(ChartLogicTest, UnloadStoresThePositionInWholeTwipsHalfToEven) {
  const struct {
    TwipPos pos;
    int16_t left, top;
  } cases[] = {{{1200.5, 900}, 1200, 900}, {{1201.5, 899.5}, 1202, 900}, {{-450, -15}, -450, -15}};
  for (const Chart& chart : kCharts) {
    for (const auto& c : cases) {
      Bench b(chart);
      b.logic->Form_Unload(c.pos);
      EXPECT_EQ(b.s.FormLeft, c.left) << chart.form << " " << c.pos.left;
      EXPECT_EQ(b.s.FormTop, c.top) << chart.form << " " << c.pos.top;
      // A normal unload shows nothing on the interface.
      EXPECT_TRUE(b.ui.shown.empty());
    }
  }
}

TEST(ChartLogicTest, AnEdgeBeyondSixteenBitsIsReportedAndTheOtherStored) {
  for (const Chart& chart : kCharts) {
    Bench b(chart);
    b.s.FormLeft = 300;
    // 40000 is above the int16 limit of 32767, so FormLeft keeps its earlier 300 while the top,
    // 30, is still stored, and one error line names the form's Form_Unload.
    b.logic->Form_Unload({40000, 30});
    EXPECT_EQ(b.s.FormLeft, 300);
    EXPECT_EQ(b.s.FormTop, 30);
    EXPECT_EQ(b.ui.Lines(), QStringList{"国家試験問題 Error - " + QString::fromLatin1(chart.form) +
                                        ".Form_Unload|6 : Overflow"});
  }
}

}  // namespace
}  // namespace zelq::test

/*
 * The time chart's window: the constructor lays out the rate plot, the grey strip with its heading
 * and the label strip, and Form_Load fills the view, then paints both plots and gives each box its
 * spoken name.
 */
#include "charts/frmJikeiCH.h"

#include <QLabel>

#include "charts/ChartWords.h"

namespace zelq {

namespace {

const ChartPlaces kPlaces{
    ":/pictures/jikeich.png", {3360, 2040, 7230, 5370}, {615, 120, 6060, 4560}, 180, 90};
const QColor kStripGrey(192, 192, 192);
constexpr int kHeadingPixels = 13;  // 9.75 points
constexpr int kStripPixels = 12;    // 9 points

}  // namespace

// The grey band lblJjanru lies behind the strip's heading and the strip.
frmJikeiCH::frmJikeiCH(AppState& s, Services& sv, ScreenNav& nav)
    : ChartForm("frmJikeiCH", kPlaces, nav), logic_(s, sv) {
  SetSpoken(Image1, kTimeChartArtName);
  picJikeich = AddBox("picJikeich", {630, 135, 6030, 4530}, Qt::white);
  lblJjanru = AddBox("lblJjanru", {0, 4845, 7230, 525}, kStripGrey);
  lblJanru = AddBox("lblJanru", {60, 4980, 525, 255}, kStripGrey);
  lblJanru->setText(QStringLiteral("ｼﾞｬﾝﾙ"));
  lblJanru->setFont(GothicFont(kHeadingPixels));
  picJanru = AddBox("picJanru", {645, 4935, 6000, 360}, kStripGrey);
}

frmJikeiCH* frmJikeiCH::frmShow(AppState& s, Services& sv, ScreenNav& nav) {
  return Open<frmJikeiCH>(s, sv, nav);
}

void frmJikeiCH::Form_Load() {
  // Runs first: the title, both plots and the average in the spoken words all come from the view
  // it fills.
  logic_.Form_Load();
  setWindowTitle(logic_.View().caption);
  PaintPlots();
  SpeakPlot(picJikeich, kTimePlotName, logic_.View().points);
  // Passes no values, because each block's label is already spoken with its point in picJikeich's
  // words.
  SpeakPlot(picJanru, kScopeStripName, {});
}

void frmJikeiCH::PaintPlots() {
  ShowPlot(picJikeich, logic_.View().picJikeich);
  // Only the strip holds text items, so only it is given a font.
  ShowPlot(picJanru, logic_.View().picJanru, GothicFont(kStripPixels));
}

}  // namespace zelq

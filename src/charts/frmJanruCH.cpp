/*
 * The genre chart's window: the constructor lays out the picture box and the row of genre-code
 * labels, and Form_Load has the logic read the results before painting the bars and giving the box
 * its spoken words.
 */
#include "charts/frmJanruCH.h"

#include <QLabel>

#include "charts/ChartWords.h"
#include "store/GenreCode.h"

namespace zelq {

namespace {

const ChartPlaces kPlaces{
    ":/pictures/janruch.png", {3480, 2280, 7050, 4995}, {585, 150, 6060, 4560}, 120, 120};

}  // namespace

frmJanruCH::frmJanruCH(AppState& s, Services& sv, ScreenNav& nav)
    : ChartForm("frmJanruCH", kPlaces, nav), logic_(s, sv) {
  SetSpoken(Image1, kGenreChartArtName);
  picJanruCH = AddBox("picJanruCH", {600, 165, 6030, 4530}, Qt::white);
  for (int i = 0; i < kGenreCount; ++i) {
    const QByteArray name = "lblX" + QByteArray::number(i);
    // Label i's left edge is 795 + 450i: genre 0 at 795, genre 12 at 6195.
    lblX[i] = AddLabel(picCH, name.constData(), {795 + 450 * i, 4755, 255, 165});
    lblX[i]->setText(GenreCodeOf(i));
    lblX[i]->setAlignment(Qt::AlignCenter);
    lblX[i]->setFont(LabelFont());
  }
}

frmJanruCH* frmJanruCH::frmShow(AppState& s, Services& sv, ScreenNav& nav) {
  return Open<frmJanruCH>(s, sv, nav);
}

void frmJanruCH::Form_Load() {
  // Runs first: the title, PaintPlots and the spoken words all read the view it fills.
  logic_.Form_Load();
  setWindowTitle(logic_.View().caption);
  PaintPlots();
  SpeakPlot(picJanruCH, kGenrePlotName, logic_.View().bars);
}

void frmJanruCH::PaintPlots() { ShowPlot(picJanruCH, logic_.View().picJanruCH); }

}  // namespace zelq

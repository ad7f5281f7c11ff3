#pragma once
// What the two chart windows share: the background picture, the white box
// that holds the plot with its frame and scale, the two buttons, and handing
// back to the start screen however the window closes.

#include <QWidget>
#include <array>

#include "charts/ChartLogic.h"
#include "charts/ChartPlot.h"
#include "core/ScreenNav.h"
#include "widgets/ProgramZoom.h"
#include "widgets/WindowKit.h"

class QFrame;
class QLabel;
class QPushButton;

namespace zelq {

// Where a chart puts the controls that both charts have; Shape1 and the
// scale labels lie inside picCH, with positions relative to it.
struct ChartPlaces {
  const char* picture;  // the background picture's resource
  TwipRect picCH;       // the white box that holds the plot, the scale and the labels
  TwipRect Shape1;      // the plot's frame
  int lblYLeft;         // the scale labels' left edge
  int lblYTop10;        // lblY(10)'s top, which need not follow 4590 - 450 x Index
};

inline constexpr int kScaleLabels = 11;  // lblY(0..10): 0% .. 100%

class ChartForm : public QWidget, public ZoomAware {
  Q_OBJECT

 public:
  // The plots are painted for the screen's pixels: again at a new zoom.
  void ZoomChanged() override { PaintPlots(); }

 protected:
  ChartForm(const char* name, const ChartPlaces& places, ScreenNav& nav);

  virtual ChartLogic& Logic() = 0;
  // Reads the history and draws the chart; runs once, before the window shows.
  virtual void Form_Load() = 0;
  // Paints the loaded plots onto their boxes.
  virtual void PaintPlots() = 0;

  // Creates a chart, moves it to the shared place, loads it and shows it
  // with the focus on "閉じる".
  template <class Form>
  static Form* Open(AppState& s, Services& sv, ScreenNav& nav) {
    auto* form = new Form(s, sv, nav);
    form->OpenAt(s);
    return form;
  }
  void OpenAt(const AppState& s);
  // A box of one colour inside picCH: a picture box or a grey band.
  QLabel* AddBox(const char* name, TwipRect r, const QColor& background);
  // Paints the plot once onto a picture box in its background colour; the
  // box keeps showing the picture.
  static void ShowPlot(QLabel* box, const Plot& plot, const QFont& font = {});
  // A painted plot's name and its values in words, a line each, for screen readers.
  static void SpeakPlot(QLabel* box, const QString& name, const QStringList& values);

  void closeEvent(QCloseEvent* event) override;

  QLabel* Image1 = nullptr;                  // the background picture
  QWidget* picCH = nullptr;                  // the white box: plot boxes, Shape1 and the scale
  QFrame* Shape1 = nullptr;                  // the plot's frame
  std::array<QLabel*, kScaleLabels> lblY{};  // the scale: lblY(i) shows i x 10%
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdHelp = nullptr;

 private:
  void CreateScale(const ChartPlaces& places);

  ScreenNav& nav_;
};

// The genre labels' font: the program's font, small enough for their 11 pixels.
QFont LabelFont();
// IPAGothic, standing in for the fixed-pitch MS Gothic, at a size in pixels:
// points x 4 / 3 on the 96-dpi screens that the twips assume.
QFont GothicFont(int pixels);

}  // namespace zelq

#include "charts/ChartForm.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "charts/ChartWords.h"
#include "charts/PlotPainter.h"
#include "core/Placement.h"

namespace zelq {

namespace {

const QColor kScreenGreen(128, 255, 128);
const TwipRect kImage1{285, 0, 10950, 7500};

}  // namespace

QFont LabelFont() {
  QFont f = PointFont(8);
  f.setPixelSize(11);
  return f;
}

QFont GothicFont(int pixels) {
  QFont f(QStringLiteral("IPAGothic"));
  f.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("MS Gothic")});  // MS Gothic: Windows
  f.setPixelSize(pixels);
  return f;
}

// Image1 first: it lies under every other control. "閉じる" comes first in
// the tab order.
ChartForm::ChartForm(const char* name, const ChartPlaces& places, ScreenNav& nav) : nav_(nav) {
  setObjectName(QLatin1String(name));
  SetUpMainScreen(this, kScreenGreen);
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);  // a chart has only the close box
  Image1 = AddPicture(this, "Image1", QLatin1String(places.picture), kImage1);
  picCH = new QWidget(this);
  picCH->setObjectName(QStringLiteral("picCH"));
  Place(picCH, places.picCH);
  SetBackground(picCH, Qt::white);
  Shape1 = new QFrame(picCH);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Place(Shape1, places.Shape1);
  CreateScale(places);
  cmdOK = AddButton(this, "cmdOK", QStringLiteral("閉じる"), {9720, 7560, 1575, 495});
  cmdHelp = AddButton(this, "cmdHelp", QStringLiteral("ヘルプ"), {7920, 7560, 1575, 495});
  connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { Logic().cmdHelp_Click(); });
}

void ChartForm::CreateScale(const ChartPlaces& places) {
  for (int i = 0; i < kScaleLabels; ++i) {
    const QByteArray name = "lblY" + QByteArray::number(i);
    const int top = i == kScaleLabels - 1 ? places.lblYTop10 : 4590 - 450 * i;
    lblY[i] = AddLabel(picCH, name.constData(), {places.lblYLeft, top, 375, 165});
    lblY[i]->setText(PercentCaption(i));
    lblY[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblY[i]->setFont(GothicFont(11));  // fixed pitch: narrow enough for "100%"
  }
}

void ChartForm::OpenAt(const AppState& s) {
  move(MainScreenPixels(s));
  Form_Load();
  show();
  cmdOK->setFocus();
}

QLabel* ChartForm::AddBox(const char* name, TwipRect r, const QColor& background) {
  QLabel* box = AddLabel(picCH, name, r);
  SetBackground(box, background);
  return box;
}

void ChartForm::ShowPlot(QLabel* box, const Plot& plot, const QFont& font) {
  const QColor background = box->palette().color(QPalette::Window);
  box->setPixmap(
      QPixmap::fromImage(PaintPlot(plot, box->size(), background, font, box->devicePixelRatioF())));
}

// Orca's flat review reads a picture's name, never its description: the
// name carries the values too.
void ChartForm::SpeakPlot(QLabel* box, const QString& name, const QStringList& values) {
  SetSpoken(box, PlotName(name, values), JoinWords(values));
}

// Runs however the window closes, and never refuses: the start screen returns.
void ChartForm::closeEvent(QCloseEvent* event) {
  Logic().Form_Unload(PixelsToTwips(pos()));
  nav_.Show(Screen::Menu);
  event->accept();
}

}  // namespace zelq

/*
 * Draws the two chart background pictures at a whole-number scale, both from the same helpers.
 * Each background takes a canvas of kChartPictureSize and draws, in order, the sheet with its
 * title bar, a note card, the evaluation key, a side key and last the plot room. Later drawing
 * covers earlier drawing, so the order matters. All coordinates are in the picture's own pixels,
 * so one call sequence serves every scale. ChartPictures pairs each picture with its file name.
 */
#include "pictures/ChartPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <initializer_list>

#include "charts/ChartPlot.h"
#include "core/AppState.h"
#include "core/Ui.h"
#include "pictures/Canvas.h"
#include "store/GenreCode.h"

namespace zelq::pictures {

namespace {

const QColor kScreenGreen(128, 255, 128);  // the main screens' background
const QColor kInk(30, 60, 120);
const QColor kPanelLine(120, 160, 130);
const QColor kPhysical(40, 100, 190);
const QColor kOccupational(220, 120, 30);
const QColor kCommon(40, 140, 70);
const QColor kOther(110, 110, 120);

constexpr int kRow = 22;       // line pitch of the genre key
constexpr int kLabelRow = 25;  // and of the roomier label key

// Every text is set at a pixel size, so it keeps its size in the picture's own pixels whatever the
// scale.
QFont Gothic(int pixels, bool bold = false) {
  QFont f(QStringLiteral("IPAPGothic"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// Lets the evaluation key take its swatch colours from BandColour.
QColor ToColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// The screen's green at the edges, a light sheet inside and the title bar.
void DrawSheet(QPainter& p, const QString& title) {
  // The paper gradient runs over the full picture height, from near-white at the top to pale green
  // at the bottom.
  QLinearGradient paper(0, 0, 0, kChartPictureSize.height());
  paper.setColorAt(0, QColor(255, 255, 250));
  paper.setColorAt(1, QColor(230, 244, 232));
  // The whole picture is painted green first. The rounded sheet is inset 3 pixels on each side, so
  // green shows only at its edges and corners.
  p.fillRect(QRect(QPoint(0, 0), kChartPictureSize), kScreenGreen);
  p.setPen(QPen(QColor(60, 150, 80), 2));
  p.setBrush(paper);
  p.drawRoundedRect(QRectF(3, 3, kChartPictureSize.width() - 6, kChartPictureSize.height() - 6), 14,
                    14);
  QLinearGradient bar(0, 10, 0, 56);
  bar.setColorAt(0, QColor(60, 110, 190));
  bar.setColorAt(1, kInk);
  p.setPen(Qt::NoPen);
  p.setBrush(bar);
  p.drawRoundedRect(QRectF(12, 10, kChartPictureSize.width() - 24, 46), 10, 10);
  p.setPen(Qt::white);
  p.setFont(Gothic(26, true));
  // The title is left-aligned in x 30 to 430 and AppTitle right-aligned in x 300 to 704, so the
  // two boxes overlap between 300 and 430 of the same bar.
  p.drawText(QRectF(30, 10, 400, 46), Qt::AlignLeft | Qt::AlignVCenter, title);
  p.setPen(QColor(215, 230, 255));
  p.setFont(Gothic(14));
  p.drawText(QRectF(300, 10, 404, 46), Qt::AlignRight | Qt::AlignVCenter, AppTitle);
}

// A white card with a heading; returns the room below the heading.
QRectF DrawPanel(QPainter& p, const QRectF& area, const QString& heading) {
  p.setPen(QPen(kPanelLine, 1));
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawRoundedRect(area, 8, 8);
  p.setPen(kInk);
  p.setFont(Gothic(14, true));
  p.drawText(area.adjusted(10, 4, -10, 0), Qt::AlignLeft | Qt::AlignTop, heading);
  // The room clears the 14-pixel heading by starting 24 down, and keeps 10 at each side and 4 at
  // the bottom. The panel (444,66,274,78), for example, gives the room (454,90,254,50).
  return area.adjusted(10, 24, -10, -4);
}

// The chart window's white box sits exactly on `room`: a soft shadow and a
// thin line around it set it off from the sheet.
void DrawPlotRoom(QPainter& p, const QRect& room) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 40, 0, 45));
  // The shadow is offset 5 down and right. The white box drawn next covers most of it, leaving a
  // dark band at the lower and right edges.
  p.drawRoundedRect(QRectF(room).translated(5, 5), 4, 4);
  p.setBrush(Qt::white);
  p.setPen(QPen(QColor(90, 120, 160), 1));
  // For a room at (x,y,w,h) the one-pixel line runs on the ring of pixels just outside it. The box
  // fills the whole room, and the frame never covers what is later drawn inside.
  p.drawRect(QRectF(room).adjusted(-1.5, -1.5, 0.5, 0.5));
}

// A note on a pale yellow card with a marker stripe, one line a string.
void DrawNote(QPainter& p, const QRectF& area, std::initializer_list<const char*> lines) {
  p.setPen(QPen(QColor(225, 195, 100), 1));
  p.setBrush(QColor(255, 250, 222));
  p.drawRoundedRect(area, 8, 8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 170, 40));
  p.drawRoundedRect(QRectF(area.left() + 8, area.top() + 10, 5, area.height() - 20), 2, 2);
  p.setPen(QColor(70, 55, 20));
  p.setFont(Gothic(15));
  // The lines share the card's height, less 6 at top and bottom, evenly. The 78-high note with two
  // lines gives 33 each; the 68-high note with three gives about 18.7.
  const double pitch = (area.height() - 12) / double(lines.size());
  double y = area.top() + 6;
  for (const char* line : lines) {
    p.drawText(QRectF(area.left() + 22, y, area.width() - 30, pitch),
               Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(line));
    y += pitch;
  }
}

// A coloured tag with a short code, and its meaning beside it.
void DrawKeyRow(QPainter& p, QPointF at, const QColor& tag, const QString& code,
                const QString& meaning) {
  const QRectF box(at, QSizeF(36, 18));
  p.setPen(Qt::NoPen);
  p.setBrush(tag);
  p.drawRoundedRect(box, 4, 4);
  p.setPen(Qt::white);
  p.setFont(Gothic(13, true));
  p.drawText(box, Qt::AlignCenter, code);
  p.setPen(QColor(40, 40, 40));
  p.setFont(Gothic(14));
  // The meaning starts 8 to the right of the 36-wide tag and is centred on it, starting 2 higher
  // and 4 taller.
  p.drawText(QRectF(at.x() + 44, at.y() - 2, 150, 22), Qt::AlignLeft | Qt::AlignVCenter, meaning);
}

// The four bands of both charts, two a row: the colour and its threshold.
void DrawEvaluationKey(QPainter& p, const QRectF& area) {
  const QRectF room = DrawPanel(p, area, QStringLiteral("評価の目安"));
  const struct {
    int rate;
    const char* text;
  } bands[] = {{80, "◎ 80%以上"}, {70, "○ 70%以上"}, {60, "△ 60%以上"}, {0, "× 60%未満"}};
  // The room is cut into two rows and two columns: i % 2 picks the column and i / 2 the row, so 80
  // and 70 share the top row. Each 14-high swatch is centred in its row.
  const double pitch = room.height() / 2;
  for (int i = 0; i < 4; ++i) {
    const QPointF at(room.left() + (i % 2) * room.width() / 2, room.top() + (i / 2) * pitch);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    // Each swatch colour is BandColour at the band's threshold rate, with 0 for the lowest band.
    p.setBrush(ToColor(BandColour(bands[i].rate)));
    p.drawRect(QRectF(at + QPointF(0, (pitch - 14) / 2), QSizeF(28, 14)));
    p.setPen(QColor(40, 40, 40));
    p.setFont(Gothic(15));
    p.drawText(QRectF(at + QPointF(36, 0), QSizeF(room.width() / 2 - 36, pitch)),
               Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(bands[i].text));
  }
}

QColor GroupColour(int genre) {
  // Genres below 3 take kPhysical, 3 to 7 take kOccupational, and 8 and above take kCommon.
  return genre < 3 ? kPhysical : genre < 8 ? kOccupational : kCommon;
}

// The thirteen genre codes with their names, a small gap between the groups.
void DrawGenreKey(QPainter& p, const QRectF& area) {
  const QRectF room = DrawPanel(p, area, QStringLiteral("ジャンル記号"));
  double y = room.top() + 4;
  for (int g = 0; g < kGenreCount; ++g) {
    // These gaps sit at the same bounds as GroupColour, so each gap falls where the tag colour
    // changes.
    if (g == 3 || g == 8) y += 6;
    DrawKeyRow(p, QPointF(room.left(), y), GroupColour(g), GenreCodeOf(g), GenreCaption(g));
    y += kRow;
  }
}

// A short sample of a chart line with its meaning.
void DrawLineSample(QPainter& p, QPointF at, const QColor& colour, int width,
                    const QString& meaning) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(at + QPointF(3, 9), at + QPointF(33, 9));
  p.setPen(QColor(40, 40, 40));
  p.setFont(Gothic(14));
  p.drawText(QRectF(at.x() + 44, at.y() - 2, 150, 22), Qt::AlignLeft | Qt::AlignVCenter, meaning);
}

// Moves the caller's y down by 21, three more than the 18-pixel text line, so the next row starts
// below the subheading.
void DrawSubheading(QPainter& p, double& y, double left, const QString& text) {
  p.setPen(kInk);
  p.setFont(Gothic(13, true));
  p.drawText(QRectF(left, y, 170, 18), Qt::AlignLeft | Qt::AlignVCenter, text);
  y += 21;
}

// What the upper character of a scope label says, and the two lines.
void DrawLabelKey(QPainter& p, const QRectF& area) {
  const QRectF room = DrawPanel(p, area, QStringLiteral("ｼﾞｬﾝﾙ欄 上段の記号"));
  const double x = room.left();
  double y = room.top() + 4;
  DrawSubheading(p, y, x, QStringLiteral("ジャンル別の出題"));
  const struct {
    const char* code;
    const char* meaning;
    QColor tag;
  } genres[] = {{"P", "理学療法", kPhysical},
                {"O", "作業療法", kOccupational},
                {"K", "共通問題", kCommon},
                {"*", "全問題", kOther},
                {"+", "その他の組合せ", kOther}};
  for (const auto& g : genres) {
    DrawKeyRow(p, QPointF(x, y), g.tag, QString::fromUtf8(g.code), QString::fromUtf8(g.meaning));
    y += kLabelRow;
  }
  // The extra 10 sets the year section apart from the genre rows. The same is added again before
  // the line samples.
  y += 10;
  DrawSubheading(p, y, x, QStringLiteral("年次別の出題（回の下1桁）"));
  DrawKeyRow(p, QPointF(x, y), kInk, QStringLiteral("9"), QStringLiteral("第29回"));
  y += kLabelRow;
  DrawKeyRow(p, QPointF(x, y), kInk, QStringLiteral("0～5"), QStringLiteral("第30回～第35回"));
  y += kLabelRow + 10;
  DrawSubheading(p, y, x, QStringLiteral("グラフの線"));
  DrawLineSample(p, QPointF(x, y), Qt::black, 3, QStringLiteral("10問ごとの正解率"));
  // The second sample is drawn one row lower without moving y, since nothing follows it.
  DrawLineSample(p, QPointF(x, y + kLabelRow), QColor(0, 0, 255), 4, QStringLiteral("平均"));
}

}  // namespace

QImage JanruChartBackground(int scale) {
  QImage img = Canvas(kChartPictureSize, scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  DrawSheet(p, QStringLiteral("ジャンル別成績グラフ"));
  // The note and the evaluation key share the band from y 66 to 144. The genre key starts below it
  // at 160 and ends at 490.
  DrawNote(
      p, QRectF(12, 66, 420, 78),
      {"各ジャンルの最新20問の正解率を表示しています。", "棒の色は右の評価の目安のとおりです。"});
  DrawEvaluationKey(p, QRectF(444, 66, 274, 78));
  DrawGenreKey(p, QRectF(12, 160, 190, 330));
  // The plot room comes last, so its white box lies over the sheet at kJanruPlotRoom.
  DrawPlotRoom(p, kJanruPlotRoom);
  // The painter is ended before img is returned, so all drawing is finished first.
  p.end();
  return img;
}

QImage JikeiChartBackground(int scale) {
  QImage img = Canvas(kChartPictureSize, scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  DrawSheet(p, QStringLiteral("時系列成績グラフ"));
  // The three-line note ends at y 130, higher than the other chart's, so the label key can start
  // at 144. It is narrower but taller than the genre key: 184×346 against 190×330.
  DrawNote(p, QRectF(12, 62, 420, 68),
           {"最新20回の成績（10問ごとの正解率）を折れ線で、", "その平均を直線で表示しています。",
            "平均80%以上を目指しましょう！"});
  DrawEvaluationKey(p, QRectF(444, 62, 274, 68));
  DrawLabelKey(p, QRectF(12, 144, 184, 346));
  DrawPlotRoom(p, kJikeiPlotRoom);
  p.end();
  return img;
}

std::vector<std::pair<QString, QImage>> ChartPictures(int scale) {
  // Both pictures are drawn at the same scale. Each file name pairs with its background in this
  // order.
  return {{QStringLiteral("janruch.png"), JanruChartBackground(scale)},
          {QStringLiteral("jikeich.png"), JikeiChartBackground(scale)}};
}

}  // namespace zelq::pictures

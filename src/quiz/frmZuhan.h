#pragma once
// The enlarged-figure window: a figure of the quiz screen at its own size,
// beside the quiz screen (on a screen scaled above 100 %, from the figure
// drawn at twice its size where there is one: FigureReader.h); it takes the
// keyboard when it opens, and a click on the picture, Enter or Escape closes
// it.

#include <QWidget>
#include <optional>

#include "core/Ui.h"
#include "quiz/FigureSource.h"
#include "widgets/ProgramZoom.h"

class QLabel;

namespace zelq {

inline const QString kZuhanCaption = QStringLiteral("図");  // the window's caption, "figure"

// The enlarged-figure window, one per owner.
class frmZuhan : public QWidget, public ZoomAware {
  Q_OBJECT

 public:
  explicit frmZuhan(QWidget* owner);

  // Shows the picture `gname` of `source` with the window's outer top-left corner at
  // (fx, fy) twips and returns at once. The owner has one such window: an
  // open one is loaded and moved again. A file that reads as no picture is
  // reported through `ui` and the window opens all the same: empty, or
  // still showing the figure it showed when it was open.
  static void frmShow(QWidget* owner, Ui& ui, const FigureSource& source, const QString& gname,
                      double fx, double fy);
  // Closes the owner's figure window if it is open.
  static void ZuhanfrmKill(QWidget* owner);

  // The figure read again for the new scale: the double, or the single.
  void ZoomChanged() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  static frmZuhan* Find(QWidget* owner);
  void Take(const QImage& picture, const FigureSource& source, const QString& gname);

  QLabel* imgZuhan = nullptr;
  std::optional<FigureSource> source_;  // where the figure shown came from
  QString gname_;
};

}  // namespace zelq

#include "quiz/frmZuhan.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include "core/Numeric.h"
#include "quiz/FigureReader.h"
#include "quiz/SpokenNames.h"
#include "widgets/WindowKit.h"

namespace zelq {

namespace {

constexpr int kEmptyFigureSide = 1545;  // twips, the thumbnail's side

}  // namespace

// A window of its owner, so that it stays over the quiz screen and goes with
// it; closing only hides it, and the next figure uses it again.
frmZuhan::frmZuhan(QWidget* owner) : QWidget(owner) {
  setObjectName(QStringLiteral("frmZuhan"));
  setWindowTitle(kZuhanCaption);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  imgZuhan = new QLabel(this);
  imgZuhan->setObjectName(QStringLiteral("imgZuhan"));
  imgZuhan->installEventFilter(this);
  setFocusPolicy(Qt::StrongFocus);
  SetSpoken(imgZuhan, kEnlargedFigureName, kEnlargedFigureHelp);
}

frmZuhan* frmZuhan::Find(QWidget* owner) {
  return owner->findChild<frmZuhan*>(QString(), Qt::FindDirectChildrenOnly);
}

// The client area is exactly the picture; the window system adds the frame
// around it, so the outer corner is where the window is moved to.
void frmZuhan::frmShow(QWidget* owner, Ui& ui, const FigureSource& source, const QString& gname,
                       double fx, double fy) {
  frmZuhan* form = Find(owner);
  // A window not made yet opens beside its owner, on the owner's screen.
  const qreal ratio = (form ? form : owner)->devicePixelRatioF();
  const QImage picture = ReadFigure(source, gname, ratio);
  if (!form) form = new frmZuhan(owner);
  if (picture.isNull()) ReportError(ui, InvalidFigureError(), QStringLiteral("frmZuhan.frmShow"));
  form->Take(picture, source, gname);
  form->move(Tw(static_cast<int>(fx)), Tw(static_cast<int>(fy)));
  form->show();
  // The window takes the keyboard, so that Enter or Escape closes it again.
  form->activateWindow();
  form->setFocus(Qt::ActiveWindowFocusReason);
}

// A figure that cannot be read leaves an open window as it is, and one that
// opens now empty, at the thumbnail's size, so that there is something to
// click shut.
void frmZuhan::Take(const QImage& picture, const FigureSource& source, const QString& gname) {
  if (picture.isNull() && isVisible()) return;
  source_ = picture.isNull() ? std::nullopt : std::optional(source);
  gname_ = gname;
  const QSize size = picture.isNull() ? QSize(Tw(kEmptyFigureSide), Tw(kEmptyFigureSide))
                                      : picture.deviceIndependentSize().toSize();
  imgZuhan->setPixmap(QPixmap::fromImage(picture));
  imgZuhan->setGeometry(QRect(QPoint(), size));
  setFixedSize(size);
}

void frmZuhan::ZuhanfrmKill(QWidget* owner) {
  if (frmZuhan* form = Find(owner); form && form->isVisible()) form->close();
}

void frmZuhan::ZoomChanged() {
  if (!source_) return;
  const QImage picture = ReadFigure(*source_, gname_, devicePixelRatioF());
  if (!picture.isNull()) imgZuhan->setPixmap(QPixmap::fromImage(picture));
}

void frmZuhan::keyPressEvent(QKeyEvent* event) {
  if (!ActOnKey(event, IsEnter(event) || IsPlainKey(event, Qt::Key_Escape), [this] { close(); }))
    QWidget::keyPressEvent(event);
}

bool frmZuhan::eventFilter(QObject* watched, QEvent* event) {
  if (watched == imgZuhan && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    close();
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelq

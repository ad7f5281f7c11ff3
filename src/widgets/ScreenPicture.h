#pragma once
// The program's own pictures as a screen shows them. Each is drawn at its
// size ("e.jpg") and at twice it ("e@2x.jpg"); a screen scaled above 100 %
// shows the larger one, which its picture box brings down to the screen's
// pixels instead of enlarging the smaller one.

#include <QPixmap>
#include <QString>

class QLabel;

namespace zelq {

// The device pixel ratio of a picture drawn at twice the size.
inline constexpr qreal kDoublePictureRatio = 2;

// The name of the picture drawn at twice the size of `file`:
// "jpg/e.jpg" -> "jpg/e@2x.jpg".
QString DoublePictureFile(const QString& file);

// The file to show for a screen of `ratio` device pixels per pixel: the
// "@2x" file beside `file` when the ratio is above 1 and that file is there,
// otherwise `file`.
QString PictureFile(const QString& file, qreal ratio);

// That picture, with the ratio it was drawn at; ".raw" names are raw pixels
// compiled in. A double that cannot be read gives way to `file`; a null
// pixmap when neither can be read.
QPixmap LoadPicture(const QString& file, qreal ratio);

// Shows the picture in `file` in the label, for the label's screen; an empty
// name or a missing file leaves the label empty. The label keeps the name in
// kPictureFileProperty, to draw it again when the screen's scale changes.
void SetPicture(QLabel* label, const QString& file);
inline constexpr char kPictureFileProperty[] = "zelqPictureFile";

}  // namespace zelq

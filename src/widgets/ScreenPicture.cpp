/*
 * Chooses and loads a program picture for a screen's scale. PictureFile picks the "@2x" file
 * beside the named one when the ratio is above 1 and that file exists. LoadPicture reads the
 * chosen file, falling back to the named one, and SetPicture puts the result in a label and keeps
 * the name on it.
 */
#include "widgets/ScreenPicture.h"

#include <QFile>
#include <QLabel>

#include "widgets/RawPicture.h"

namespace zelq {

namespace {

QPixmap Read(const QString& file) {
  return file.endsWith(QLatin1String(".raw")) ? RawPixmap(file) : QPixmap(file);
}

}  // namespace

QString DoublePictureFile(const QString& file) {
  const qsizetype dot = file.lastIndexOf(u'.');
  const qsizetype slash = file.lastIndexOf(u'/');
  // Covers both no dot at all (-1) and a leading dot: "jpg/.hidden" has dot 4 and slash 3, so it
  // becomes "jpg/.hidden@2x".
  if (dot <= slash + 1) return file + QStringLiteral("@2x");  // no extension
  return file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
}

QString PictureFile(const QString& file, qreal ratio) {
  if (ratio <= 1 || file.isEmpty()) return file;
  const QString doubled = DoublePictureFile(file);
  return QFile::exists(doubled) ? doubled : file;
}

QPixmap LoadPicture(const QString& file, qreal ratio) {
  const QString chosen = PictureFile(file, ratio);
  if (chosen != file) {
    QPixmap doubled = Read(chosen);
    doubled.setDevicePixelRatio(kDoublePictureRatio);
    if (!doubled.isNull()) return doubled;  // else a damaged double: the picture itself
  }
  return Read(file);
}

void SetPicture(QLabel* label, const QString& file) {
  label->setProperty(kPictureFileProperty, file);
  const QPixmap pixmap = LoadPicture(file, label->devicePixelRatioF());
  if (pixmap.isNull())
    label->clear();
  else
    label->setPixmap(pixmap);
}

}  // namespace zelq

/*
 * Turns a figure name from the database into a path under the figure folder. A name is refused
 * when its text, or a link it passes through, leads outside that folder.
 */
#include "quiz/FigureName.h"

#include <QDir>
#include <QFileInfo>

namespace zelq {

namespace {

bool IsInside(const QString& path, const QString& root) {
  // The added slash keeps "/a/figs2" from counting as inside "/a/figs", and the root itself is
  // never inside.
  return path.startsWith(root + QLatin1Char('/'));
}

}  // namespace

std::optional<QString> FigurePathIn(const QString& folder, const QString& name) {
  QString relative = name;
  relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (folder.isEmpty() || relative.isEmpty() || relative.startsWith(QLatin1Char('/'))) {
    return std::nullopt;
  }
  const QString root = QDir::cleanPath(folder);
  const QString path = QDir::cleanPath(root + QLatin1Char('/') + relative);
  if (!IsInside(path, root)) return std::nullopt;
  // A link on the volume must not lead out of the folder either.
  const QString real = QFileInfo(path).canonicalFilePath();
  const QString realRoot = QFileInfo(root).canonicalFilePath();
  // A missing file has an empty canonical path, so only the textual check applies to it.
  if (!real.isEmpty() && !IsInside(real, realRoot)) return std::nullopt;
  return path;
}

}  // namespace zelq

#pragma once
// Where the drill's figures come from: the figure folder on a mounted volume,
// or the same folder inside the figure image (platform/FigureImage.h). Either
// way a figure is named by a path in the figure folder, "<image>/Zuhan/a.jpg"
// inside an image, and the rules of FigurePathIn hold.

#include <QIODevice>
#include <QString>
#include <memory>
#include <optional>

#include "core/ErrorReport.h"

namespace zelq {

struct AppState;

// The report for a figure file that is there but holds no picture that can
// be shown: "481 : Invalid picture".
AppError InvalidFigureError();

// Figures are small pictures; a larger file is not read, as a damaged one.
inline constexpr qint64 kMaxFigureBytes = 32 * 1024 * 1024;

class FigureSource {
 public:
  // `image`: the figure image, "" for a mounted volume; `folder`: the figure
  // folder, ending in "/" (inside an image: image + "/Zuhan/").
  FigureSource(QString image, QString folder);
  // The source the start screen chose: s.ZuhanImage and s.ZuhanPath.
  static FigureSource Of(const AppState& s);

  // The path of the figure `name` when the folder holds a file by that name;
  // nothing when it is missing or the name leads out of the folder.
  std::optional<QString> Find(const QString& name) const;
  // Find for a path in the figure folder (one from Find with another file
  // name): the same path when Find gives it for its name there, else nothing.
  std::optional<QString> FindPath(const QString& path) const;
  // The figure at `path` (from Find) opened for reading; nothing when it
  // cannot be read, or is larger than kMaxFigureBytes in an image.
  std::unique_ptr<QIODevice> Open(const QString& path) const;

 private:
  std::optional<QString> EntryOf(const QString& path) const;

  QString image_;
  QString folder_;
};

}  // namespace zelq

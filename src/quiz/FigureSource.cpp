/*
 * Finds and opens figure files either on disk or inside a figure image. Find checks a database
 * name with FigurePathIn, then makes sure the file exists in the active store. FindPath maps a
 * full folder path back to a name and sends it to Find. Open reads a path as a QFile, or as an
 * in-memory buffer of the image entry, and EntryOf converts the path to that entry name.
 */
#include "quiz/FigureSource.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/AppState.h"
#include "platform/FigureImage.h"
#include "quiz/FigureName.h"

namespace zelq {

AppError InvalidFigureError() { return {kErrInvalidPicture, QStringLiteral("Invalid picture")}; }

FigureSource::FigureSource(QString image, QString folder)
    : image_(std::move(image)), folder_(std::move(folder)) {}

FigureSource FigureSource::Of(const AppState& s) { return {s.ZuhanImage, s.ZuhanPath}; }

// A path inside the image goes on from the cleaned image path (FigurePathIn
// cleans paths); the rest is the name the image records.
std::optional<QString> FigureSource::EntryOf(const QString& path) const {
  const QString root = QDir::cleanPath(image_) + QLatin1Char('/');
  if (!path.startsWith(root)) return std::nullopt;
  // For example, image "/m/f.img" and path "/m/f.img/Zuhan/a.jpg" give the entry "Zuhan/a.jpg".
  return path.mid(root.size());
}

std::optional<QString> FigureSource::Find(const QString& name) const {
  const std::optional<QString> path = FigurePathIn(folder_, name);
  if (!path) return std::nullopt;
  // With no image the folder is on a mounted volume, so a plain file check decides.
  if (image_.isEmpty()) return QFileInfo(*path).isFile() ? path : std::nullopt;
  const std::optional<QString> entry = EntryOf(*path);
  return entry && ImageHasFile(image_, *entry) ? path : std::nullopt;
}

std::optional<QString> FigureSource::FindPath(const QString& path) const {
  const QString root = QDir::cleanPath(folder_) + QLatin1Char('/');
  if (!path.startsWith(root)) return std::nullopt;
  return Find(path.mid(root.size()));
}

std::unique_ptr<QIODevice> FigureSource::Open(const QString& path) const {
  if (image_.isEmpty()) {
    auto file = std::make_unique<QFile>(path);
    return file->open(QIODevice::ReadOnly) ? std::move(file) : nullptr;
  }
  const std::optional<QString> entry = EntryOf(path);
  std::optional<QByteArray> bytes =
      entry ? ReadImageFile(image_, *entry, kMaxFigureBytes) : std::nullopt;
  if (!bytes) return nullptr;
  auto buffer = std::make_unique<QBuffer>();
  buffer->setData(*bytes);
  // The buffer holds a copy of the bytes it owns, so it stays readable after `bytes` goes out of
  // scope.
  buffer->open(QIODevice::ReadOnly);
  return buffer;
}

}  // namespace zelq

#include "platform/FigureImage.h"

#include <archive.h>
#include <archive_entry.h>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>

#include "platform/ApiMod.h"

namespace zelq {
namespace {

constexpr qint64 kSector = 2048;
constexpr qint64 kPrimaryAt = 16 * kSector;  // the system area comes first
constexpr qint64 kReadChunk = 64 * 1024;

// What the primary volume descriptor says: its label (bytes 40-71, padded
// with spaces) and the volume's size, blocks (80, little-endian half) times
// the block size (128).
struct Primary {
  QString label;
  qint64 bytes = 0;
};

std::optional<Primary> ReadPrimary(QFile& file) {
  if (!file.seek(kPrimaryAt)) return std::nullopt;
  const QByteArray d = file.read(kSector);
  if (d.size() != kSector || d[0] != 1 || d.mid(1, 5) != "CD001") return std::nullopt;
  const qint64 blocks = qFromLittleEndian<quint32>(d.constData() + 80);
  const qint64 blockSize = qFromLittleEndian<quint16>(d.constData() + 128);
  return Primary{QString::fromLatin1(d.mid(40, 32)).trimmed(), blocks * blockSize};
}

// One pass over an image's entries with libarchive's ISO 9660 reader, fed
// from a QFile, so that every name the system allows opens (UTF-16 on Windows).
class ImageReader {
 public:
  explicit ImageReader(const QString& image) : file_(image), archive_(archive_read_new()) {}
  ~ImageReader() { archive_read_free(archive_); }
  ImageReader(const ImageReader&) = delete;
  ImageReader& operator=(const ImageReader&) = delete;

  bool Open() {
    if (!archive_ || !file_.open(QIODevice::ReadOnly)) return false;
    archive_read_support_format_iso9660(archive_);
    return archive_read_open2(archive_, this, nullptr, &Read, &Skip, nullptr) == ARCHIVE_OK;
  }
  // The next entry; nullptr at the end, or where the image is damaged (Damaged()).
  archive_entry* Next() {
    archive_entry* entry = nullptr;
    const int status = archive_read_next_header(archive_, &entry);
    if (status == ARCHIVE_EOF) return nullptr;
    damaged_ = status != ARCHIVE_OK && status != ARCHIVE_WARN;
    return damaged_ ? nullptr : entry;
  }
  bool Damaged() const { return damaged_; }
  // The file named `name`, or nullptr.
  archive_entry* Find(const QString& name) {
    while (archive_entry* entry = Next()) {
      const char* path = archive_entry_pathname_utf8(entry);
      if (archive_entry_filetype(entry) == AE_IFREG && path && QString::fromUtf8(path) == name)
        return entry;
    }
    return nullptr;
  }
  // The data of `entry`, the one Next() or Find() gave last.
  std::optional<QByteArray> Data(archive_entry* entry, qint64 maxBytes) {
    const qint64 size = archive_entry_size(entry);
    if (!archive_entry_size_is_set(entry) || size < 0 || size > maxBytes) return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 done = 0; done < size;) {
      const la_ssize_t n = archive_read_data(archive_, bytes.data() + done, size - done);
      if (n <= 0) return std::nullopt;
      done += n;
    }
    return bytes;
  }

 private:
  static la_ssize_t Read(archive*, void* self, const void** buffer) {
    auto* reader = static_cast<ImageReader*>(self);
    reader->chunk_.resize(kReadChunk);
    const qint64 n = reader->file_.read(reader->chunk_.data(), kReadChunk);
    *buffer = reader->chunk_.constData();
    return static_cast<la_ssize_t>(n);
  }
  static la_int64_t Skip(archive*, void* self, la_int64_t request) {
    QFile& file = static_cast<ImageReader*>(self)->file_;
    const qint64 to = std::min(file.pos() + request, file.size());
    const qint64 from = file.pos();
    return file.seek(to) ? to - from : 0;
  }

  QFile file_;
  archive* archive_;
  QByteArray chunk_;
  bool damaged_ = false;
};

}  // namespace

bool IsFigureImage(const QString& image, const QString& wanted) {
  QFile file(image);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const std::optional<Primary> primary = ReadPrimary(file);
  if (!primary || !VolumeLabelMatches(primary->label, wanted) || file.size() < primary->bytes)
    return false;
  ImageReader reader(image);
  if (!reader.Open()) return false;
  while (reader.Next()) {
  }
  return !reader.Damaged();
}

QString FindFigureImage(const QStringList& folders, const QString& wanted) {
  for (const QString& folder : folders) {
    if (folder.isEmpty()) continue;  // never a name relative to the working folder
    const QString image = folder + kFigureImageName;
    if (QFileInfo(image).isFile() && IsFigureImage(image, wanted)) return image;
  }
  return QString();
}

bool ImageHasFile(const QString& image, const QString& entry) {
  ImageReader reader(image);
  return reader.Open() && reader.Find(entry);
}

std::optional<QByteArray> ReadImageFile(const QString& image, const QString& entry,
                                        qint64 maxBytes) {
  ImageReader reader(image);
  if (!reader.Open()) return std::nullopt;
  archive_entry* found = reader.Find(entry);
  return found ? reader.Data(found, maxBytes) : std::nullopt;
}

}  // namespace zelq

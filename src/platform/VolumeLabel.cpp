/*
 * Reads a volume label with libblkid, probing only for superblock labels. When the device cannot
 * be opened, it falls back to udev's by-label links. The fallback matches links by canonical path
 * and decodes udev's \xNN escapes into UTF-8 names.
 */
#include "platform/VolumeLabel.h"

#include <blkid/blkid.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <type_traits>

namespace zelq {
namespace {

// Lets unique_ptr free the probe on every return path.
struct ProbeDeleter {
  void operator()(blkid_probe probe) const { blkid_free_probe(probe); }
};
using Probe = std::unique_ptr<std::remove_pointer_t<blkid_probe>, ProbeDeleter>;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// udev writes characters that are unsafe in a file name as "\xNN" ("\x20" for a blank).
QString DecodeUdevName(const QString& linkName) {
  const QByteArray name = QFile::encodeName(linkName);
  QByteArray bytes;
  for (qsizetype i = 0; i < name.size(); ++i) {
    // An escape needs a backslash, an "x" and two hex digits; anything shorter is copied as it
    // stands.
    const bool escape = name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' &&
                        HexValue(name[i + 2]) >= 0 && HexValue(name[i + 3]) >= 0;
    if (escape) {
      bytes += char(HexValue(name[i + 2]) * 16 + HexValue(name[i + 3]));
      i += 3;
    } else {
      bytes += name[i];
    }
  }
  return QString::fromUtf8(bytes);
}

}  // namespace

std::optional<QString> ReadVolumeLabel(const QString& deviceOrImage) {
  Probe probe(blkid_new_probe_from_filename(QFile::encodeName(deviceOrImage).constData()));
  if (!probe) return LabelFromByLabelLinks(deviceOrImage, kByLabelDir);
  blkid_probe_enable_superblocks(probe.get(), 1);
  blkid_probe_set_superblocks_flags(probe.get(), BLKID_SUBLKS_LABEL);
  // A failed or ambiguous probe means no file system was recognised, so nothing is returned.
  if (blkid_do_safeprobe(probe.get()) != 0) return std::nullopt;
  const char* label = nullptr;
  // A file system with no LABEL value gives an empty label rather than nothing.
  if (blkid_probe_lookup_value(probe.get(), "LABEL", &label, nullptr) != 0) return QString();
  return QString::fromUtf8(label);
}

std::optional<QString> LabelFromByLabelLinks(const QString& device, const QString& byLabelDir) {
  const QString target = QFileInfo(device).canonicalFilePath();
  if (target.isEmpty()) return std::nullopt;
  const QDir dir(byLabelDir);
  // System also lists links whose target is gone, and Hidden lists names that begin with a dot.
  const auto filter = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
  for (const QString& linkName : dir.entryList(filter)) {
    if (QFileInfo(dir.filePath(linkName)).canonicalFilePath() == target) {
      return DecodeUdevName(linkName);
    }
  }
  return std::nullopt;
}

}  // namespace zelq

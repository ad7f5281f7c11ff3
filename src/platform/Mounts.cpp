/*
 * Parses mountinfo text into mount entries and decides which may hold the figure volume. Each line
 * is split on blanks: the fields after the "-" separator give the type and source, and the fifth
 * field gives the mount point. Octal escapes in all three are decoded. A mount is a candidate by
 * its file system type, an srN device name, or the sysfs removable flag of its disk.
 */
#include "platform/Mounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <optional>

namespace zelq {
namespace {

// mountinfo writes blanks, tabs, newlines and backslashes in paths as
// three-digit octal escapes ("\040" for a blank).
bool IsOctalEscapeAt(const QByteArray& field, qsizetype i) {
  // Only a first digit of 0-3 is taken, which keeps the value within one byte; "\040" gives 4*8 =
  // 32, a blank.
  if (field[i] != '\\' || i + 3 >= field.size() || field[i + 1] > '3') return false;
  for (qsizetype k = i + 1; k <= i + 3; ++k) {
    if (field[k] < '0' || field[k] > '7') return false;
  }
  return true;
}

QString DecodeMountPath(const QByteArray& field) {
  QByteArray bytes;
  bytes.reserve(field.size());
  for (qsizetype i = 0; i < field.size(); ++i) {
    if (IsOctalEscapeAt(field, i)) {
      bytes += char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
      i += 3;
    } else {
      bytes += field[i];
    }
  }
  return QFile::decodeName(bytes);
}

// One line: "id parent major:minor root mountpoint options [optional...] - fstype source
// superoptions".
std::optional<MountEntry> ParseMountLine(const QByteArray& line) {
  const QList<QByteArray> fields = line.split(' ');
  constexpr qsizetype kFirstOptional = 6;
  // The search starts at the seventh field because optional fields, whose number varies, sit
  // between the options and "-".
  const qsizetype separator = fields.indexOf("-", kFirstOptional);
  // A line without "-", or without both fields after it, is dropped; this includes the empty piece
  // after the last newline.
  if (separator < 0 || separator + 2 >= fields.size()) return std::nullopt;
  return MountEntry{DecodeMountPath(fields[separator + 2]), DecodeMountPath(fields[4]),
                    DecodeMountPath(fields[separator + 1])};
}

bool IsOpticalDrive(const QString& deviceName) {
  static const QRegularExpression kOptical(QStringLiteral("^sr[0-9]+$"));
  return kOptical.match(deviceName).hasMatch();
}

// Reads <device>/removable in sysfs; a partition has no such file of its own,
// so its disk (the folder above it) answers for it.
bool IsRemovable(const QString& deviceName, const QString& sysfsBlockDir) {
  const QString deviceDir = QFileInfo(sysfsBlockDir + u'/' + deviceName).canonicalFilePath();
  if (deviceDir.isEmpty()) return false;
  QDir dir(deviceDir);
  // A partition's folder holds a file named "partition", and its disk is the folder above it.
  if (dir.exists(QStringLiteral("partition")) && !dir.cdUp()) return false;
  QFile removable(dir.filePath(QStringLiteral("removable")));
  if (!removable.open(QIODevice::ReadOnly)) return false;
  return removable.readAll().trimmed() == "1";
}

}  // namespace

std::vector<MountEntry> ParseMountInfo(const QByteArray& mountInfoText) {
  std::vector<MountEntry> entries;
  for (const QByteArray& line : mountInfoText.split('\n')) {
    if (auto entry = ParseMountLine(line)) entries.push_back(std::move(*entry));
  }
  return entries;
}

std::vector<MountEntry> ReadMounts() {
  QFile file(QStringLiteral("/proc/self/mountinfo"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return ParseMountInfo(file.readAll());
}

bool IsVolumeCandidate(const MountEntry& entry, const QString& sysfsBlockDir) {
  // A disc file system qualifies whatever its source, so an image mounted through a loop device
  // counts too.
  if (entry.fsType == u"iso9660" || entry.fsType == u"udf") return true;
  if (!entry.source.startsWith(u"/dev/")) return false;
  const QString deviceName = QFileInfo(entry.source).fileName();
  return IsOpticalDrive(deviceName) || IsRemovable(deviceName, sysfsBlockDir);
}

}  // namespace zelq

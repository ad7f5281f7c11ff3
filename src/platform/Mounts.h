#pragma once
// The mounted file systems and the test for those that may hold the figure volume.

#include <QByteArray>
#include <QString>
#include <vector>

namespace zelq {

struct MountEntry {
  QString source;      // the mounted device or image, e.g. "/dev/sr0"
  QString mountPoint;  // where its files appear, e.g. "/media/user/ZELQ_EXAM"
  QString fsType;      // e.g. "iso9660"
};

inline const QString kSysfsBlockDir = QStringLiteral("/sys/class/block");

// The entries of a /proc/<pid>/mountinfo text, in the text's order.
// Malformed lines are left out.
std::vector<MountEntry> ParseMountInfo(const QByteArray& mountInfoText);

// The mounts of this process, read from /proc/self/mountinfo.
std::vector<MountEntry> ReadMounts();

// True for a disc or removable volume: a mount of an optical drive (/dev/srN),
// a disc image (iso9660 or udf), or a device the kernel marks removable
// (a partition counts when its disk is removable). `sysfsBlockDir` is the
// folder laid out like /sys/class/block.
bool IsVolumeCandidate(const MountEntry& entry, const QString& sysfsBlockDir = kSysfsBlockDir);

}  // namespace zelq

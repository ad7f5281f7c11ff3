/*
 * Tests FindVolume over a mount table built for each case: kFixedMounts first, then the case's
 * volumes. IsVolumeCandidate, given an empty temporary folder, decides which mounts are probed,
 * and a fake label reader records each device it probes and returns the case's label. Each case
 * checks the mount point found. It also checks that neither the fixed disk nor the tmpfs was
 * probed, even though the disk carries the wanted label.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "QStringPrinter.h"
#include "platform/LinuxApiMod.h"

namespace zelq {
namespace {

// Labels by device; a device without an entry cannot be read.
using LabelMap = std::map<QString, QString>;

// The volumes are added after the fixed mounts; expected is the mount point found, or empty when
// none is.
struct FindCase {
  const char* name;
  std::vector<MountEntry> volumes;
  LabelMap labels;
  QString wanted;
  QString expected;
};

// Every case also has a fixed disk labelled as the figure volume, mounted at
// "/" so that it comes first, and a tmpfs: neither may be probed or found.
const std::vector<MountEntry> kFixedMounts = {
    {"/dev/vda1", "/", "ext4"},
    {"tmpfs", "/run", "tmpfs"},
};

// A label matches when, upper-cased and cut to the wanted label's length, it equals that label,
// and the wanted label is not upper-cased itself. When two discs match, the mount point /media/a
// wins over /media/b, even though it is listed second. A later mount on the same point hides the
// disc, and a trailing slash is left off the result.
const std::vector<FindCase> kCases = {
    {"exact label",
     {{"/dev/sr0", "/media/cdrom", "iso9660"}},
     {{"/dev/sr0", "ZELQ_EXAM"}},
     "ZELQ_EXAM",
     "/media/cdrom"},
    {"lower-case label",
     {{"/dev/sr0", "/media/cdrom", "udf"}},
     {{"/dev/sr0", "zelq_exam"}},
     "ZELQ_EXAM",
     "/media/cdrom"},
    {"longer label",
     {{"/dev/sr0", "/media/cdrom", "iso9660"}},
     {{"/dev/sr0", "ZELQ_EXAM_2"}},
     "ZELQ_EXAM",
     "/media/cdrom"},
    {"label one short",
     {{"/dev/sr0", "/media/cdrom", "iso9660"}},
     {{"/dev/sr0", "ZELQ_EXA"}},
     "ZELQ_EXAM",
     ""},
    {"label a prefix",
     {{"/dev/sr0", "/media/cdrom", "iso9660"}},
     {{"/dev/sr0", "ZELQ"}},
     "ZELQ_EXAM",
     ""},
    {"wanted is not upper-cased",
     {{"/dev/sr0", "/media/cdrom", "iso9660"}},
     {{"/dev/sr0", "zelq_exam"}},
     "zelq_exam",
     ""},
    {"earlier mount point wins",
     {{"/dev/sr0", "/media/b", "iso9660"}, {"/dev/loop0", "/media/a", "iso9660"}},
     {{"/dev/sr0", "ZELQ_EXAM"}, {"/dev/loop0", "ZELQ_EXAM"}},
     "ZELQ_EXAM",
     "/media/a"},
    {"unreadable label skipped",
     {{"/dev/sr0", "/media/a", "iso9660"}, {"/dev/sr1", "/media/b", "iso9660"}},
     {{"/dev/sr1", "ZELQ_EXAM"}},
     "ZELQ_EXAM",
     "/media/b"},
    {"other labels passed over",
     {{"/dev/sr0", "/media/a", "iso9660"}, {"/dev/sr1", "/media/b", "udf"}},
     {{"/dev/sr0", "MUSIC"}, {"/dev/sr1", "ZELQ_EXAM"}},
     "ZELQ_EXAM",
     "/media/b"},
    {"trailing slash dropped",
     {{"/dev/sr0", "/media/cdrom/", "iso9660"}},
     {{"/dev/sr0", "ZELQ_EXAM"}},
     "ZELQ_EXAM",
     "/media/cdrom"},
    {"disc hidden by a later mount",
     {{"/dev/sr0", "/media/cdrom", "iso9660"}, {"tmpfs", "/media/cdrom", "tmpfs"}},
     {{"/dev/sr0", "ZELQ_EXAM"}},
     "ZELQ_EXAM",
     ""},
    {"fixed disk only", {}, {}, "ZELQ_EXAM", ""},
};

TEST(FindVolume, WalksDiscVolumesByMountPointAndComparesCutUpperCasedLabels) {
  const QTemporaryDir emptySysfs;  // nothing is removable: discs qualify by type or name
  for (const FindCase& c : kCases) {
    std::vector<MountEntry> mounts = kFixedMounts;
    mounts.insert(mounts.end(), c.volumes.begin(), c.volumes.end());
    LabelMap labels = c.labels;
    // The fixed disk gets the wanted label, so it would be found if it were probed.
    labels.emplace("/dev/vda1", "ZELQ_EXAM");
    std::vector<QString> probed;
    const LabelReader readLabel = [&](const QString& device) -> std::optional<QString> {
      probed.push_back(device);
      const auto it = labels.find(device);
      return it == labels.end() ? std::nullopt : std::optional(it->second);
    };
    const auto isCandidate = [&](const MountEntry& e) {
      return IsVolumeCandidate(e, emptySysfs.path());
    };
    EXPECT_EQ(FindVolume(mounts, isCandidate, readLabel, c.wanted), c.expected) << c.name;
    // Both counts must be zero: the fixed disk and the tmpfs are never handed to the label reader.
    EXPECT_EQ(std::count(probed.begin(), probed.end(), "/dev/vda1"), 0) << c.name;
    EXPECT_EQ(std::count(probed.begin(), probed.end(), "tmpfs"), 0) << c.name;
  }
}

}  // namespace
}  // namespace zelq

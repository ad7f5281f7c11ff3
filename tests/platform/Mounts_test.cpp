/*
 * Tests for reading the mount table and for picking the mounts that may hold a volume.
 * ParseMountInfo turns mountinfo-style text into MountEntry records, reading the source and file
 * system type from after the " - " field and undoing octal escapes in the mount point. ReadMounts
 * reads the live table of this process. IsVolumeCandidate is checked against a temporary
 * sysfs-like tree that FakeSysfs builds, passed in through blockDir().
 */
#include "platform/Mounts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>

#include "QStringPrinter.h"

namespace zelq {
namespace {

TEST(ParseMountInfo, ReadsSourceMountPointAndTypeAfterTheSeparator) {
  // Six lines go in but four entries are expected: the line with no " - " separator and the
  // trailing empty line are dropped. \040 becomes a space and \134 a backslash.
  const QByteArray text =
      "22 1 254:1 / / rw,relatime shared:1 - ext4 /dev/vda1 rw,errors=remount-ro\n"
      "24 22 0:21 / /run rw,nosuid,nodev shared:5 master:2 - tmpfs tmpfs rw,mode=755\n"
      "87 22 11:0 / /media/user/ZELQ\\040EXAM ro,nosuid shared:60 - udf /dev/sr0 ro,uid=1000\n"
      "90 22 7:0 / /mnt/a\\134b ro,relatime - iso9660 /dev/loop0 ro,nojoliet\n"
      "91 22 7:1 / /mnt/broken rw shared:7\n"
      "\n";
  const std::vector<MountEntry> entries = ParseMountInfo(text);
  // ASSERT stops the test here, so the loop below never indexes past a short result.
  ASSERT_EQ(entries.size(), 4u);
  const std::vector<std::array<QString, 3>> expected = {
      {"/dev/vda1", "/", "ext4"},
      {"tmpfs", "/run", "tmpfs"},
      {"/dev/sr0", "/media/user/ZELQ EXAM", "udf"},
      {"/dev/loop0", "/mnt/a\\b", "iso9660"},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(entries[i].source, expected[i][0]) << i;
    EXPECT_EQ(entries[i].mountPoint, expected[i][1]) << i;
    EXPECT_EQ(entries[i].fsType, expected[i][2]) << i;
  }
}

// Runs against the real system, so it only asserts that some entry is mounted at "/".
TEST(ReadMounts, ListsTheRootFileSystemOfThisProcess) {
  const std::vector<MountEntry> entries = ReadMounts();
  EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                          [](const MountEntry& e) { return e.mountPoint == "/"; }));
}

// A sysfs-like tree: class/block/<name> links to the device folder, and a
// partition folder lies inside its disk's folder, as the kernel lays them out.
class FakeSysfs {
 public:
  // The temporary tree is deleted with dir_. class/block is created up front so blockDir() exists
  // even before any device is added.
  FakeSysfs() { QDir(dir_.path()).mkpath("class/block"); }
  void AddDisk(const QString& name, const char* removable) {
    Add(name, "devices/" + name, "removable", removable);
  }
  void AddPartition(const QString& disk, const QString& name) {
    // A partition gets a "partition" file but no "removable" file, so it can only count as
    // removable through its disk's folder.
    Add(name, "devices/" + disk + "/" + name, "partition", "1");
  }
  QString blockDir() const { return dir_.filePath("class/block"); }

 private:
  void Add(const QString& name, const QString& deviceDir, const QString& file, const char* text) {
    // A fatal assertion here returns from Add alone, not from the calling test.
    ASSERT_TRUE(QDir(dir_.path()).mkpath(deviceDir));
    QFile out(dir_.filePath(deviceDir + "/" + file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
    out.write("\n");
    // The class/block entry is a symlink to the device folder, named after the device.
    ASSERT_TRUE(QFile::link(dir_.filePath(deviceDir), blockDir() + "/" + name));
  }
  QTemporaryDir dir_;
};

TEST(IsVolumeCandidate, AcceptsDiscsImagesAndRemovableDevicesOnly) {
  FakeSysfs sysfs;
  sysfs.AddDisk("sda", "0");
  sysfs.AddPartition("sda", "sda1");
  sysfs.AddDisk("sdb", "1");
  sysfs.AddPartition("sdb", "sdb1");
  sysfs.AddDisk("sr0", "1");
  struct Case {
    MountEntry entry;
    bool candidate;
  };
  // The loop devices are told apart by file system type alone. /dev/srx is expected to be refused
  // even though its name starts with "sr".
  const std::vector<Case> cases = {
      {{"/dev/sdb", "/media/stick", "vfat"}, true},
      {{"/dev/sdb1", "/media/stick1", "vfat"}, true},  // its disk is removable
      {{"/dev/sr0", "/media/cdrom", "auto"}, true},
      {{"/dev/sr1", "/media/cdrom1", "auto"}, true},  // optical by name alone
      {{"/dev/loop0", "/mnt/iso", "iso9660"}, true},
      {{"/dev/loop1", "/mnt/udf", "udf"}, true},
      {{"/dev/sda", "/data", "ext4"}, false},
      {{"/dev/sda1", "/", "ext4"}, false},
      {{"/dev/loop2", "/snap/x", "squashfs"}, false},
      {{"/dev/nvme0n1p2", "/home", "ext4"}, false},  // no sysfs entry
      {{"tmpfs", "/run", "tmpfs"}, false},
      {{"/dev/srx", "/mnt/x", "ext4"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsVolumeCandidate(c.entry, sysfs.blockDir()), c.candidate)
        << c.entry.source.toStdString() << " " << c.entry.fsType.toStdString();
  }
}

}  // namespace
}  // namespace zelq

#pragma once
// The figure volume among drive letters, as Windows names volumes: the walk
// itself, apart from the system calls, so that it is tested anywhere.

#include <QString>
#include <functional>
#include <optional>

namespace zelq {

// The drive types that matter here, as GetDriveTypeW numbers them.
inline constexpr unsigned kDriveCdRom = 5;

struct DriveQueries {
  // The type of the drive whose root is given ("E:\").
  std::function<unsigned(const QString& root)> typeOf;
  // The volume label of the drive, or nothing when it cannot be read (no disc).
  std::function<std::optional<QString>(const QString& root)> labelOf;
};

// Walks the letters A to Z and returns the first CD-ROM drive ("E:") whose
// label, cut to the length of `wanted` and upper-cased, equals `wanted`; ""
// when none does. Other drives are never asked for their label, so that no
// fixed, network or floppy drive is woken or prompts for a disk.
QString FindDriveByLabel(const DriveQueries& drives, const QString& wanted);

}  // namespace zelq

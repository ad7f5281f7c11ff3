#pragma once
// Volume labels of block devices and disc image files.

#include <QString>
#include <optional>

namespace zelq {

inline const QString kByLabelDir = QStringLiteral("/dev/disk/by-label");

// The label of the file system on `deviceOrImage` ("" when it has none), or
// nothing when no file system is recognised. It reads the superblock with
// libblkid; when the device cannot be opened (an ordinary user may not read
// /dev/sr0 or /dev/loopN) it asks udev's /dev/disk/by-label links instead.
std::optional<QString> ReadVolumeLabel(const QString& deviceOrImage);

// The label whose link in `byLabelDir` leads to `device`, with udev's "\xNN"
// escapes decoded, or nothing when no link leads there.
std::optional<QString> LabelFromByLabelLinks(const QString& device, const QString& byLabelDir);

}  // namespace zelq

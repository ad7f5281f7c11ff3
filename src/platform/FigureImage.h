#pragma once
// The figure volume as an image file: an ISO 9660 image named ZELQ_EXAM.iso
// beside the program, read in place with libarchive (no mount, no
// privileges). The image comes from outside the program: what it holds never
// leads a read outside it, and no entry is read past a given size.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace zelq {

inline const QString kFigureImageName = QStringLiteral("ZELQ_EXAM.iso");

// True when `image` is a whole ISO 9660 image (not cut short, its directory
// readable) whose primary volume label matches `wanted` as a volume's would.
bool IsFigureImage(const QString& image, const QString& wanted);

// The first of `folders` (each ending in "/"; "" stands for none) that holds a figure image
// kFigureImageName labelled `wanted`, as that file's path; "" when none does.
QString FindFigureImage(const QStringList& folders, const QString& wanted);

// True when `image` holds a file (not a folder or link) named `entry`
// ("Zuhan/a.jpg", compared exactly with the names the image records).
bool ImageHasFile(const QString& image, const QString& entry);

// The bytes of the file `entry` in `image`; nothing when it is missing, larger
// than `maxBytes` or cannot be read whole.
std::optional<QByteArray> ReadImageFile(const QString& image, const QString& entry,
                                        qint64 maxBytes);

}  // namespace zelq

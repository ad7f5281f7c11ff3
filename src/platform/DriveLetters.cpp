/*
 * Walks the drive letters A to Z through the given queries. Only CD-ROM roots are asked for a
 * label, and the first matching drive is returned as "E:".
 */
#include "platform/DriveLetters.h"

#include "platform/ApiMod.h"

namespace zelq {

QString FindDriveByLabel(const DriveQueries& drives, const QString& wanted) {
  for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
    const QString drive = QString(QChar(letter)) + u':';
    const QString root = drive + u'\\';
    if (drives.typeOf(root) != kDriveCdRom) continue;
    const std::optional<QString> label = drives.labelOf(root);
    if (label && VolumeLabelMatches(*label, wanted)) return drive;
  }
  return QString();
}

}  // namespace zelq

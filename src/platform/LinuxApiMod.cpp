/*
 * Finds the figure volume through the injected mount, candidate and label functions, and hands
 * help pages to a HelpOpener. cdVolumeChk reads the mount table afresh on each call and tests
 * candidates against the configured sysfs folder.
 */
#include "platform/LinuxApiMod.h"

#include <map>

namespace zelq {
namespace {

// Cuts trailing slashes so "/media/x/" and "/media/x" become one key; the root "/" is kept whole.
QString WithoutTrailingSlash(QString path) {
  while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
  return path;
}

}  // namespace

QString FindVolume(const std::vector<MountEntry>& mounts, const CandidateTest& isCandidate,
                   const LabelReader& readLabel, const QString& wanted) {
  // Keyed by mount point: sorted, and a later mount over the same place hides
  // the earlier one, as it does in the file tree.
  std::map<QString, const MountEntry*> visible;
  for (const MountEntry& entry : mounts) visible[WithoutTrailingSlash(entry.mountPoint)] = &entry;
  for (const auto& [mountPoint, entry] : visible) {
    if (!isCandidate(*entry)) continue;
    const std::optional<QString> label = readLabel(entry->source);
    // A volume whose label cannot be read is skipped, and the search goes on to the next mount
    // point.
    if (label && VolumeLabelMatches(*label, wanted)) return mountPoint;
  }
  return QString();
}

LinuxApiMod::LinuxApiMod(Ui& ui, MountSource mounts, LabelReader readLabel, QString sysfsBlockDir)
    : mounts_(std::move(mounts)),
      readLabel_(std::move(readLabel)),
      sysfsBlockDir_(std::move(sysfsBlockDir)),
      help_(ui) {}

QString LinuxApiMod::cdVolumeChk(const QString& wanted) {
  const auto isCandidate = [this](const MountEntry& entry) {
    return IsVolumeCandidate(entry, sysfsBlockDir_);
  };
  return FindVolume(mounts_(), isCandidate, readLabel_, wanted);
}

void LinuxApiMod::Helpfile(const QString& path) { help_.Open(path); }

std::unique_ptr<ApiMod> MakeSystemApiMod(Ui& ui) { return std::make_unique<LinuxApiMod>(ui); }

}  // namespace zelq

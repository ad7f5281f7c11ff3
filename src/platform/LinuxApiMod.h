#pragma once
// The Linux platform services: the figure volume is found among the mounted
// file systems by its label, and help pages go to the desktop's opener.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ApiMod.h"
#include "platform/HelpOpener.h"
#include "platform/Mounts.h"
#include "platform/VolumeLabel.h"

namespace zelq {

using MountSource = std::function<std::vector<MountEntry>()>;
using CandidateTest = std::function<bool(const MountEntry&)>;
using LabelReader = std::function<std::optional<QString>(const QString& device)>;

// Walks the volume candidates among `mounts` in the order of their mount
// points and returns the mount point of the first whose label, cut to the
// length of `wanted` and upper-cased, equals `wanted`; "" when none does.
// Only candidates have their label read; a failed read skips the volume.
QString FindVolume(const std::vector<MountEntry>& mounts, const CandidateTest& isCandidate,
                   const LabelReader& readLabel, const QString& wanted);

class LinuxApiMod : public ApiMod {
 public:
  // `ui` hears of help pages no program could show. Defaults: this
  // process's mount table, libblkid labels, the kernel's sysfs.
  explicit LinuxApiMod(Ui& ui, MountSource mounts = ReadMounts,
                       LabelReader readLabel = ReadVolumeLabel,
                       QString sysfsBlockDir = kSysfsBlockDir);

  QString cdVolumeChk(const QString& wanted) override;
  void Helpfile(const QString& path) override;

 private:
  MountSource mounts_;
  LabelReader readLabel_;
  QString sysfsBlockDir_;
  HelpOpener help_;
};

}  // namespace zelq

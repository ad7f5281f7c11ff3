#pragma once
// The Windows platform services: the figure volume is found by drive letter
// and volume label, and help pages go to the shell's opener.

#include <QString>
#include <memory>

#include "platform/ApiMod.h"
#include "platform/DriveLetters.h"
#include "platform/HelpOpener.h"

namespace zelq {

// The drive queries of this system (GetDriveTypeW, GetVolumeInformationW).
DriveQueries SystemDriveQueries();

class WindowsApiMod : public ApiMod {
 public:
  // `ui` hears of help pages no program could show.
  explicit WindowsApiMod(Ui& ui, DriveQueries drives = SystemDriveQueries());

  QString cdVolumeChk(const QString& wanted) override;
  void Helpfile(const QString& path) override;

 private:
  DriveQueries drives_;
  HelpOpener help_;
};

}  // namespace zelq

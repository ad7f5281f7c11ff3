#pragma once
// Platform services that the rest of the program calls: finding the figure
// volume and handing a help page to the desktop's viewer.

#include <QString>
#include <memory>

namespace zelq {

class Ui;

// The platform module's interface; LinuxApiMod and WindowsApiMod are the
// real ones, tests use a fake.
class ApiMod {
 public:
  virtual ~ApiMod() = default;
  // The mount point of the first removable or disc volume whose label begins
  // with `wanted` (compared upper-cased), or "" when there is none.
  virtual QString cdVolumeChk(const QString& wanted) = 0;
  // Opens a help page in the user's viewer. A missing page does nothing; a
  // page no program can show is reported, naming the page.
  virtual void Helpfile(const QString& path) = 0;
};

// The rule every lookup of the figure volume shares: the label, upper-cased,
// begins with `wanted`.
inline bool VolumeLabelMatches(const QString& label, const QString& wanted) {
  return label.left(wanted.size()).toUpper() == wanted;
}

// The services of the system the program was built for; `ui` hears of help
// pages no program could show, and outlives them.
std::unique_ptr<ApiMod> MakeSystemApiMod(Ui& ui);

}  // namespace zelq

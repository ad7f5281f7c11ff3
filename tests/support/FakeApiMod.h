#pragma once
// Platform services answered by the test: a figure volume that is there or
// not, and a list of the help pages asked for.

#include <QString>
#include <QStringList>

#include "platform/ApiMod.h"

namespace zelq::test {

class FakeApiMod : public ApiMod {
 public:
  QString cdVolumeChk(const QString& wanted) override {
    volumeLookups << wanted;
    return volumeMount;
  }
  void Helpfile(const QString& path) override { helpPages << path; }

  QString volumeMount;  // "" = no figure volume
  QStringList volumeLookups;
  QStringList helpPages;
};

}  // namespace zelq::test

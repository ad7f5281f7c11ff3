#pragma once
// Disc images made as the build makes ZELQ_EXAM.iso: genisoimage with Rock
// Ridge and Joliet names (data/CMakeLists.txt). Where genisoimage is missing
// (the Windows tests under Wine) the tests that need one skip.

#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace zelq::test {

inline bool CanMakeIsoImages() {
  return !QStandardPaths::findExecutable(QStringLiteral("genisoimage")).isEmpty();
}

// Writes `image`, an image of the folder `content` labelled `label`; "" when
// done, else what went wrong.
inline QString MakeIsoImage(const QString& content, const QString& image,
                            const QString& label = QStringLiteral("ZELQ_EXAM")) {
  QProcess mkisofs;
  mkisofs.start(QStringLiteral("genisoimage"),
                {"-quiet", "-V", label, "-J", "-r", "-o", image, content});
  if (!mkisofs.waitForFinished(60000)) return QStringLiteral("genisoimage did not finish");
  return mkisofs.exitCode() == 0 ? QString()
                                 : QString::fromLocal8Bit(mkisofs.readAllStandardError());
}

}  // namespace zelq::test

// The conversion of a Jet question file where POSIX permission bits
// matter: the converted file's mode.

#include <gtest/gtest.h>

#include "support/FileModes.h"
#include "support/JetQuestions.h"
#include "support/ProgramFolder.h"

namespace zelq::test {
namespace {

const QString kMdb = QStringLiteral("S3_ZELQ.mdb");

// The converted file replaces the user's file and keeps its mode, whatever
// the umask.
TEST(ConvertedJetFile, KeepsTheModeOfTheFileItReplaces) {
  for (const mode_t mask : kUmasks) {
    for (const mode_t mode : {mode_t(0666 & ~mask), mode_t{0640}}) {
      SCOPED_TRACE(testing::Message() << "umask " << mask << ", mode " << mode);
      const ScopedUmask umask(mask);
      ProgramFolder pf{{}, false};
      WriteJet(pf.Path(kMdb), jet::Version::Jet4, {jet::DemoQuestionTable(3)});
      ASSERT_EQ(::chmod(QFile::encodeName(pf.Path(kMdb)).constData(), mode), 0);

      ASSERT_EQ(pf.Start(), StartResult::ShowMenu);

      EXPECT_EQ(ModeOf(pf.Path(kMdb)), mode);
    }
  }
}

}  // namespace
}  // namespace zelq::test

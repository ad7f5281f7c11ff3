// The conversion of a Jet question file where POSIX links and permission
// bits matter: the name the original is kept under, and the converted
// file's mode.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <vector>

#include "support/FileModes.h"
#include "support/JetQuestions.h"
#include "support/ProgramFolder.h"

namespace zelq::test {
namespace {

const QString kMdb = QStringLiteral("S3_ZELQ.mdb");
const QString kKept = QStringLiteral("S3_ZELQ.jet.mdb");

// What a name holds, without following a link.
QString Holds(const ProgramFolder& pf, const QString& name) {
  const QFileInfo info(pf.Path(name));
  if (info.isSymLink()) return "link to " + QFileInfo(info.symLinkTarget()).fileName();
  if (info.isDir()) return QStringLiteral("folder");
  if (info.exists()) return "file " + QString::fromLatin1(pf.Read(name).toHex().left(32));
  return QStringLiteral("nothing");
}

void MakeLink(const ProgramFolder& pf, const char* target) {
  ASSERT_EQ(::symlink(target, QFile::encodeName(pf.Path(kKept)).constData()), 0);
}

// Whatever holds the first kept name stays as it was, nothing a link there
// points to is written, and the original's bytes lie as a file of their own
// under the first name that was free.
TEST(KeptJetOriginal, SurvivesWhateverHoldsItsNameAndNothingBehindALinkIsWritten) {
  struct Case {
    const char* name;
    std::function<void(const ProgramFolder&)> place;
    QString keptAs;
  };
  const QString second = QStringLiteral("S3_ZELQ.jet-2.mdb");
  const std::vector<Case> cases = {
      {"nothing", [](const ProgramFolder&) {}, kKept},
      {"a file", [](const ProgramFolder& pf) { pf.Write(kKept, "someone else's"); }, second},
      {"a link to the question file", [](const ProgramFolder& pf) { MakeLink(pf, "S3_ZELQ.mdb"); },
       second},
      {"a link to nothing", [](const ProgramFolder& pf) { MakeLink(pf, "gone.mdb"); }, second},
      {"a folder", [](const ProgramFolder& pf) { QDir(pf.dir.path()).mkdir(kKept); }, second},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolder pf{{}, false};
    WriteJet(pf.Path(kMdb), jet::Version::Jet4, {jet::DemoQuestionTable(5)});
    const QByteArray original = pf.Read(kMdb);
    c.place(pf);
    const QString before = Holds(pf, kKept);

    ASSERT_EQ(pf.Start(), StartResult::ShowMenu);

    EXPECT_EQ(pf.ui.Lines(), QStringList());
    EXPECT_FALSE(QFileInfo(pf.Path(c.keptAs)).isSymLink());
    EXPECT_EQ(pf.Read(c.keptAs), original);
    if (c.keptAs != kKept) {
      EXPECT_EQ(Holds(pf, kKept), before);
    }
    EXPECT_FALSE(QFileInfo::exists(pf.Path("gone.mdb")));
    EXPECT_NE(pf.Read(kMdb), original);
  }
}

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

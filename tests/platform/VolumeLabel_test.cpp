/*
 * Builds real ISO 9660 images, reads their volume labels, and checks that LinuxApiMod::cdVolumeChk
 * matches a label against an injected mount list. It also covers files with no file system and the
 * decoding of by-label link names.
 */
#include "platform/VolumeLabel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "QStringPrinter.h"
#include "platform/LinuxApiMod.h"
#include "support/IsoImage.h"
#include "support/RecordingUi.h"

namespace zelq {
namespace {

// Writes an ISO 9660 image with the volume id `label` holding Zuhan/a.jpg.
QString MakeDiscImage(const QTemporaryDir& work, const QString& label) {
  // Each label gets its own content folder, so the images do not share a tree.
  const QString content = work.filePath("content-" + label);
  QDir().mkpath(content + "/Zuhan");
  QFile figure(content + "/Zuhan/a.jpg");
  EXPECT_TRUE(figure.open(QIODevice::WriteOnly));
  figure.write("figure");
  figure.close();
  const QString image = work.filePath(label + ".iso");
  // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns
  // a value. An empty string means the image was made.
  EXPECT_EQ(test::MakeIsoImage(content, image, label), QString());
  return image;
}

TEST(ReadVolumeLabel, ReadsTheLabelOfARealDiscImageAndMatchesItLikeADisc) {
  if (!test::CanMakeIsoImages()) GTEST_SKIP() << "no genisoimage";
  const QTemporaryDir work;
  struct Case {
    QString label;
    bool matches;
  };
  // "zelq_exam" matching shows that case is ignored. "ZELQ_EXAM_2" matching, while the shorter
  // "ZELQ_EXA" and "ZELQ" do not, shows that a longer label starting with the queried one counts.
  const std::vector<Case> cases = {
      {"zelq_exam", true}, {"ZELQ_EXAM_2", true}, {"ZELQ_EXA", false}, {"ZELQ", false}};
  for (const Case& c : cases) {
    const QString image = MakeDiscImage(work, c.label);
    const std::optional<QString> label = ReadVolumeLabel(image);
    ASSERT_TRUE(label.has_value()) << c.label.toStdString();
    // Compared in upper case, since the label may come back in another case.
    EXPECT_EQ(label->toUpper(), c.label.toUpper());

    const std::vector<MountEntry> mounts = {{image, "/media/disc", "iso9660"}};
    test::RecordingUi ui;
    // The lambda stands in for the mount table, so cdVolumeChk sees only this image mounted at
    // /media/disc.
    LinuxApiMod api(ui, [&] { return mounts; });
    EXPECT_EQ(api.cdVolumeChk("ZELQ_EXAM"), c.matches ? "/media/disc" : "")
        << c.label.toStdString();
  }
}

TEST(ReadVolumeLabel, FindsNoLabelInAFileWithoutAFileSystem) {
  const QTemporaryDir work;
  QFile junk(work.filePath("junk.bin"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write(QByteArray(64 * 1024, 'x'));
  junk.close();
  EXPECT_EQ(ReadVolumeLabel(junk.fileName()), std::nullopt);
  EXPECT_EQ(ReadVolumeLabel(work.filePath("absent.iso")), std::nullopt);
}

TEST(LabelFromByLabelLinks, DecodesTheLinkLeadingToTheDevice) {
  const QTemporaryDir work;
  const QString byLabel = work.filePath("by-label");
  QDir().mkpath(byLabel);
  for (const QString name : {"sr0", "sr1"}) {
    QFile device(work.filePath(name));
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QFile::link("../sr0", byLabel + "/OTHER"));
  // The relative target resolves from by-label to work/sr1. The link name escapes a space, a slash
  // and three UTF-8 bytes, which must decode to the single character expected below.
  ASSERT_TRUE(QFile::link("../sr1", byLabel + "/ZELQ\\x20EXAM\\x2f\\xe5\\x9b\\xb3"));
  EXPECT_EQ(LabelFromByLabelLinks(work.filePath("sr1"), byLabel), u"ZELQ EXAM/図");
  EXPECT_EQ(LabelFromByLabelLinks(work.filePath("sr0"), byLabel), "OTHER");
  // sr2 has no link, so there is no label.
  EXPECT_EQ(LabelFromByLabelLinks(work.filePath("sr2"), byLabel), std::nullopt);
}

}  // namespace
}  // namespace zelq

// The figure image read in place: which files count as the figure volume, and
// what is read from them, on images made as the build makes ZELQ_EXAM.iso.

#include "platform/FigureImage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <filesystem>

#include "QStringPrinter.h"
#include "support/IsoImage.h"

namespace zelq {
namespace {

const QByteArray kFigure = QByteArray("\xFF\xD8 figure ", 10).repeated(300);
const QByteArray kOther = "another figure";

// Each test gets a fresh temporary work folder. SetUp fills content/ with two files under Zuhan,
// one file beside it and a link from Zuhan to that file. Image() turns content/ into an ISO image,
// and every test is skipped when images cannot be made.
struct ImageTest : ::testing::Test {
  void SetUp() override {
    if (!test::CanMakeIsoImages()) GTEST_SKIP() << "no genisoimage";
    Write("content/Zuhan/a.jpg", kFigure);
    Write("content/Zuhan/sub/b.jpg", kOther);
    Write("content/outside.jpg", kOther);
    std::error_code refused;  // where links cannot be made, the case is simply missing
    std::filesystem::create_symlink("../outside.jpg", Path("content/Zuhan/link.jpg").toStdString(),
                                    refused);
  }
  QString Path(const QString& name) const { return work.filePath(name); }
  void Write(const QString& name, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(Path(name)).path());
    QFile file(Path(name));
    // ASSERT_TRUE in a void helper returns from Write only; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray Read(const QString& name) const {
    QFile file(Path(name));
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The image of content/ as `name`, labelled `label`.
  QString Image(const QString& name, const QString& label = QStringLiteral("ZELQ_EXAM")) const {
    QDir().mkpath(QFileInfo(Path(name)).path());
    // An empty string means the image was made; any other text is shown as the failure, and the
    // path is returned either way.
    EXPECT_EQ(test::MakeIsoImage(Path("content"), Path(name), label), QString());
    return Path(name);
  }
  QTemporaryDir work;
};

TEST_F(ImageTest, OnlyAWholeImageWithTheLabelCounts) {
  // Read takes a name inside work, so the full path from Image is cut back to "good.iso".
  const QByteArray good = Read(QFileInfo(Image("good.iso")).fileName());
  // More than 20 blocks, so the descriptors from block 16 and every cut below fall inside the
  // file.
  ASSERT_GT(good.size(), 20 * 2048);
  // Every volume descriptor's root directory (its record at 156, the extent's
  // block at 158, both-endian) moved beyond the end.
  QByteArray rootBeyondTheEnd = good;
  // Descriptors begin at block 16 and follow one per 2048 bytes, up to the one whose first byte is
  // 255. Each root extent is set to block 0x00FFFFFF = 16777215, about 34 GB in, far past the end
  // of the file.
  for (qsizetype at = 16 * 2048; rootBeyondTheEnd[at] != char(255); at += 2048) {
    qToLittleEndian<quint32>(0x00FFFFFF, rootBeyondTheEnd.data() + at + 158);
    qToBigEndian<quint32>(0x00FFFFFF, rootBeyondTheEnd.data() + at + 162);
  }
  struct Case {
    const char* name;
    QByteArray bytes;  // the file, or made by genisoimage with `label`
    const char* label;
    bool counts;
  };
  // Cases with a label are made with that label, and only labels that match "ZELQ_EXAM" after
  // upper-casing and cutting count. The rest are written as given, so a broken or cut image must
  // not count.
  const Case cases[] = {
      {"labelled", {}, "ZELQ_EXAM", true},
      {"label going on", {}, "ZELQ_EXAM_2", true},
      {"label in lower case", {}, "zelq_exam", true},
      {"another label", {}, "OTHER", false},
      {"label cut short", {}, "ZELQ_EXA", false},
      {"no image", "This is no disc image.", nullptr, false},
      {"empty", QByteArray(), nullptr, false},
      {"cut in half", good.left(good.size() / 2), nullptr, false},
      {"cut after the descriptors", good.left(18 * 2048), nullptr, false},
      {"cut by a byte", good.left(good.size() - 1), nullptr, false},
      {"root directory beyond the end", rootBeyondTheEnd, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own folder, named after it, so FindFigureImage sees one image only.
    const QString folder = QString::fromUtf8(c.name) + QLatin1Char('/');
    if (c.label)
      Image(folder + kFigureImageName, QString::fromUtf8(c.label));
    else
      Write(folder + kFigureImageName, c.bytes);
    EXPECT_EQ(IsFigureImage(Path(folder + kFigureImageName), "ZELQ_EXAM"), c.counts);
    // The finder must agree with IsFigureImage: the image's path when it counts, an empty string
    // when it does not.
    EXPECT_EQ(FindFigureImage({Path(folder)}, "ZELQ_EXAM"),
              c.counts ? Path(folder + kFigureImageName) : QString());
  }
}

TEST_F(ImageTest, TheProgramFolderComesBeforeTheDataFolder) {
  const QString program = Path("program/"), data = Path("data/"), none = Path("none/");
  QDir().mkpath(none);
  Image("data/" + kFigureImageName);
  // An empty folder name and a folder without an image are passed over.
  EXPECT_EQ(FindFigureImage({"", none, data}, "ZELQ_EXAM"), data + kFigureImageName);
  Image("program/" + kFigureImageName, "OTHER");
  // An image in the program folder with another label does not count, so the one in the data
  // folder is found.
  EXPECT_EQ(FindFigureImage({program, data}, "ZELQ_EXAM"), data + kFigureImageName);
  Image("program/" + kFigureImageName);
  EXPECT_EQ(FindFigureImage({program, data}, "ZELQ_EXAM"), program + kFigureImageName);
  EXPECT_EQ(FindFigureImage({none, ""}, "ZELQ_EXAM"), QString());
  QFile::remove(program + kFigureImageName);
  QFile::remove(data + kFigureImageName);
  // Once both images are removed nothing is found, so no earlier result is kept.
  EXPECT_EQ(FindFigureImage({program, data}, "ZELQ_EXAM"), QString()) << "looked for again";
}

// Names are compared exactly with those the image records; only files count.
TEST_F(ImageTest, FilesReadFromTheImageAreTheFilesItWasMadeOf) {
  // The image lies in a folder whose name is not ASCII, so its path must work as such.
  const QString image = Image("ドリル/" + kFigureImageName);  // a name beyond ASCII
  struct Case {
    const char* entry;
    std::optional<QByteArray> bytes;
  };
  // Only the exact recorded paths of regular files give bytes. Missing files, folders, the link,
  // other letter cases, a leading "/" or "./", and the empty name are all absent.
  const Case cases[] = {
      {"Zuhan/a.jpg", kFigure},  {"Zuhan/sub/b.jpg", kOther}, {"outside.jpg", kOther},
      {"Zuhan/missing.jpg", {}}, {"Zuhan/sub", {}},           {"Zuhan", {}},
      {"Zuhan/link.jpg", {}},    {"zuhan/a.jpg", {}},         {"Zuhan/A.JPG", {}},
      {"/Zuhan/a.jpg", {}},      {"./Zuhan/a.jpg", {}},       {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(ImageHasFile(image, c.entry), c.bytes.has_value());
    // The limit is a.jpg's own size, so every file here fits under it.
    EXPECT_EQ(ReadImageFile(image, c.entry, kFigure.size()), c.bytes);
  }
}

// A file whose size is the limit is read. One byte less, or a limit of zero, reads nothing,
// although ImageHasFile still finds the file.
TEST_F(ImageTest, AFileLargerThanAllowedIsThereButNotRead) {
  const QString image = Image(kFigureImageName);
  EXPECT_TRUE(ImageHasFile(image, "Zuhan/a.jpg"));
  EXPECT_EQ(ReadImageFile(image, "Zuhan/a.jpg", kFigure.size() - 1), std::nullopt);
  EXPECT_EQ(ReadImageFile(image, "Zuhan/a.jpg", 0), std::nullopt);
  EXPECT_EQ(ReadImageFile(image, "Zuhan/a.jpg", kFigure.size()), kFigure);
}

TEST_F(ImageTest, AnImageCutShortReadsNoFigure) {
  const QByteArray good = Read(QFileInfo(Image(kFigureImageName)).fileName());
  // The image is cut 100 bytes into a.jpg's data, so the file's entry is there but its bytes are
  // not all present.
  Write("cut.iso", good.left(good.indexOf(kFigure) + 100));  // in a.jpg
  EXPECT_EQ(ReadImageFile(Path("cut.iso"), "Zuhan/a.jpg", kFigure.size()), std::nullopt);
  // An image that does not exist reads nothing and holds no file.
  EXPECT_EQ(ReadImageFile(Path("absent.iso"), "Zuhan/a.jpg", kFigure.size()), std::nullopt);
  EXPECT_FALSE(ImageHasFile(Path("absent.iso"), "Zuhan/a.jpg"));
}

}  // namespace
}  // namespace zelq

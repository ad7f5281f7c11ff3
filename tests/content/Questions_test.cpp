// The sample question set as the program sees it: the database built from
// data/questions/*.txt covers every genre and every examination with its
// three parts, keeps each examination's numbers in its own block, holds
// well-formed answers and explanations, and every figure a question shows is
// drawn on the figure volume, also at twice its size. Also the program icon
// the build draws.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>

#include "dbbuild/QuestionSource.h"
#include "platform/FigureImage.h"
#include "store/Database.h"
#include "store/GenreCode.h"
#include "store/dbMod.h"
#include "support/Fixture.h"
#include "support/PictureDifference.h"
#include "widgets/ScreenPicture.h"

namespace zelq::test {
namespace {

const QString kQuestionDir = QStringLiteral(ZELQ_QUESTION_DIR);
const QString kFigureList = QStringLiteral(ZELQ_FIGURE_LIST);
const QString kFigureDir = QStringLiteral(ZELQ_FIGURE_VOLUME) + QStringLiteral("/Zuhan");
const QString kIconDir = QStringLiteral(ZELQ_ICON_DIR);

std::string S(const QString& s) { return s.toStdString(); }

QString ReadText(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << S(path);
  return QString::fromUtf8(file.readAll());
}

// One question as read back from the built database.
struct Stored {
  int no = 0;
  QString genre, kai, jpg, kaisetsu;
  QVariant kaito, kaito2;
};

// Parses every source, builds the database in a temporary folder and reads
// every row back; built once for all the tests.
std::vector<Stored> BuildAndRead() {
  std::vector<QuestionRow> rows;
  const QDir dir(kQuestionDir);
  for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
    QString error;
    const auto parsed = ParseQuestionSource(ReadText(dir.filePath(name)), &error);
    EXPECT_TRUE(parsed) << S(name) << ":" << S(error);
    if (parsed) rows.insert(rows.end(), parsed->begin(), parsed->end());
  }
  QTemporaryDir temp;
  auto db = Database::Open(MakeDatabase(temp.path(), rows), DatabasePassword());
  std::vector<Stored> out;
  for (auto rst = db->OpenRecordset(QStringLiteral("tblMain")); !rst->Eof(); rst->MoveNext())
    out.push_back({rst->Field(QStringLiteral("NO")).toInt(),
                   rst->Field(QStringLiteral("ジャンル")).toString(),
                   rst->Field(QStringLiteral("回")).toString(),
                   rst->Field(QStringLiteral("JPG")).toString(),
                   rst->Field(QStringLiteral("解説")).toString(),
                   rst->Field(QStringLiteral("解答")), rst->Field(QStringLiteral("解答2"))});
  db->Close();
  return out;
}

const std::vector<Stored>& Questions() {
  static const std::vector<Stored> questions = BuildAndRead();
  return questions;
}

TEST(SampleQuestions, EveryGenreHasAtLeastTwenty) {
  QMap<QString, int> perGenre;
  for (const Stored& q : Questions()) ++perGenre[q.genre];
  EXPECT_GE(Questions().size(), 300u);
  for (int i = 0; i < 13; ++i) EXPECT_GE(perGenre.value(GenreCodeOf(i)), 20) << S(GenreCodeOf(i));
  for (auto it = perGenre.cbegin(); it != perGenre.cend(); ++it)
    EXPECT_GE(GenreIndex(it.key()), 0) << "unknown genre " << S(it.key());
}

TEST(SampleQuestions, EveryExaminationHasItsThreeParts) {
  QSet<QString> parts;  // "<examination><P|O|K>"
  for (const Stored& q : Questions()) parts.insert(q.kai + q.genre.left(1));
  for (int kai = 29; kai <= 35; ++kai)
    for (const char* part : {"P", "O", "K"})
      EXPECT_TRUE(parts.contains(QString::number(kai) + QLatin1String(part)))
          << "examination " << kai << " has no " << part << " question";
}

TEST(SampleQuestions, NumbersStayInTheirExaminationsBlock) {
  for (const Stored& q : Questions()) {
    bool ok = false;
    const int kai = q.kai.toInt(&ok);
    ASSERT_TRUE(ok && kai >= 29 && kai <= 35) << "NO " << q.no << ": examination " << S(q.kai);
    EXPECT_GE(q.no, (kai - 29) * 300 + 1) << "NO " << q.no << " of examination " << kai;
    EXPECT_LE(q.no, (kai - 28) * 300) << "NO " << q.no << " of examination " << kai;
  }
}

TEST(SampleQuestions, AnswersAreChoicesOneToFive) {
  int twoAnswers = 0;
  for (const Stored& q : Questions()) {
    ASSERT_FALSE(q.kaito.isNull()) << "NO " << q.no;
    EXPECT_GE(q.kaito.toInt(), 1) << "NO " << q.no;
    EXPECT_LE(q.kaito.toInt(), 5) << "NO " << q.no;
    if (q.kaito2.isNull()) continue;
    ++twoAnswers;
    EXPECT_GE(q.kaito2.toInt(), 1) << "NO " << q.no;
    EXPECT_LE(q.kaito2.toInt(), 5) << "NO " << q.no;
    EXPECT_NE(q.kaito2.toInt(), q.kaito.toInt()) << "NO " << q.no;
  }
  EXPECT_GE(twoAnswers, 2);
}

// The quiz screen shows an explanation's first line after its first blank as
// the gist; before the blank stand the accepted answers.
TEST(SampleQuestions, EveryExplanationLeadsWithItsAnswersAndABlank) {
  for (const Stored& q : Questions()) {
    const QString first = q.kaisetsu.section(QLatin1Char('\n'), 0, 0);
    const qsizetype blank = first.indexOf(QLatin1Char(' '));
    ASSERT_GT(blank, 0) << "NO " << q.no << ": " << S(first);
    EXPECT_FALSE(first.mid(blank + 1).trimmed().isEmpty()) << "NO " << q.no;
    const QString head = first.left(blank);
    EXPECT_TRUE(head.contains(q.kaito.toString())) << "NO " << q.no << ": " << S(head);
    if (!q.kaito2.isNull()) {
      EXPECT_TRUE(head.contains(q.kaito2.toString())) << "NO " << q.no << ": " << S(head);
    }
  }
}

// The names figures.txt describes, in its "@figure <name>" lines.
QSet<QString> DescribedFigures() {
  QSet<QString> names;
  static const QRegularExpression line(QStringLiteral("^@figure\\s+(\\S+)\\s*$"),
                                       QRegularExpression::MultilineOption);
  for (auto m = line.globalMatch(ReadText(kFigureList)); m.hasNext();)
    names.insert(m.next().captured(1));
  return names;
}

TEST(SampleQuestions, EveryFigureIsDescribedAndDrawn) {
  const QSet<QString> described = DescribedFigures();
  QSet<QString> shown;
  for (const Stored& q : Questions())
    if (!q.jpg.isEmpty()) shown.insert(q.jpg);
  int withFigure = 0;
  for (const Stored& q : Questions()) withFigure += q.jpg.isEmpty() ? 0 : 1;
  EXPECT_GE(withFigure, 30);
  for (const QString& name : shown) EXPECT_TRUE(described.contains(name)) << S(name);
  for (const QString& name : described) {
    QImageReader reader(kFigureDir + QLatin1Char('/') + name);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    EXPECT_EQ(reader.format(), "jpeg") << S(name) << ": " << S(reader.errorString());
    EXPECT_TRUE(size.width() >= 380 && size.width() <= 620) << S(name);
    EXPECT_TRUE(size.height() >= 280 && size.height() <= 480) << S(name);
  }
  QSet<QString> expected = described;
  for (const QString& name : described) expected.insert(DoublePictureFile(name));
  const QStringList drawn = QDir(kFigureDir).entryList(QDir::Files);
  EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()), expected);
}

// Each figure is drawn at twice its size as well, for the enlarged figure on
// scaled screens: exactly twice as large, a JPEG like the figure and,
// brought down, the same picture.
TEST(SampleQuestions, EveryFigureHasItsDoubleDrawnTheSame) {
  for (const QString& name : DescribedFigures()) {
    const QString doubled = DoublePictureFile(name);
    const QImage single(kFigureDir + QLatin1Char('/') + name);
    QImageReader reader(kFigureDir + QLatin1Char('/') + doubled);
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), "jpeg") << S(doubled);
    const QImage twice = reader.read();
    ASSERT_FALSE(single.isNull()) << S(name);
    ASSERT_FALSE(twice.isNull()) << S(doubled);
    EXPECT_EQ(twice.size(), single.size() * 2) << S(doubled);
    EXPECT_LT(DifferenceBroughtDown(single, twice), 6.0) << S(doubled);
  }
}

// The image in the program folder holds every figure and its double under the
// names the questions give, byte for byte as drawn, and counts as the figure
// volume.
TEST(SampleQuestions, TheFigureImageHoldsEveryFigureAsDrawn) {
  const QString image = QStringLiteral(ZELQ_FIGURE_IMAGE);
  if (!QFile::exists(image)) GTEST_SKIP() << "no figure image in this build (genisoimage missing)";
  EXPECT_TRUE(IsFigureImage(image, QStringLiteral("ZELQ_EXAM")));
  QStringList names;
  for (const QString& name : DescribedFigures()) names << name << DoublePictureFile(name);
  for (const QString& name : names) {
    QFile drawn(kFigureDir + QLatin1Char('/') + name);
    ASSERT_TRUE(drawn.open(QIODevice::ReadOnly)) << S(name);
    EXPECT_EQ(ReadImageFile(image, QStringLiteral("Zuhan/") + name, 1 << 24), drawn.readAll())
        << S(name);
  }
}

// How much of a band of rows of a figure holds bone, the pale yellow fill
// the bone drawings use, to the left and to the right of its centre line.
std::pair<int, int> BoneLeftAndRight(const QImage& image, int top, int bottom) {
  int left = 0, right = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      const bool bone =
          qRed(c) > 225 && qGreen(c) > 215 && qBlue(c) < 236 && qRed(c) - qBlue(c) > 12;
      if (bone) ++(x < image.width() / 2 ? left : right);
    }
  }
  return {left, right};
}

// Question 1503 shows the carpal bones of a right hand from the palm side,
// fingers up: the thumb and the radius, the wider of the two forearm bones
// at the foot of the drawing, are on the right.
TEST(SampleQuestions, RightPalmHasItsRadiusOnTheRight) {
  const auto question = std::find_if(Questions().begin(), Questions().end(),
                                     [](const Stored& q) { return q.no == 1503; });
  ASSERT_NE(question, Questions().end());
  ASSERT_EQ(question->jpg, u"k1_carpal_bones.jpg");
  const QImage figure(kFigureDir + QLatin1Char('/') + question->jpg);
  ASSERT_FALSE(figure.isNull());
  const auto [left, right] = BoneLeftAndRight(figure, figure.height() * 9 / 10, figure.height());
  EXPECT_GT(right, 3 * left / 2) << "bone left " << left << ", right " << right;
}

// At each of the desktop's usual icon sizes.
TEST(ProgramIcon, IsASquareOnATransparentGround) {
  for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString name = QStringLiteral("zelq-%1.png").arg(side);
    const QImage icon(kIconDir + QLatin1Char('/') + name);
    ASSERT_EQ(icon.size(), QSize(side, side)) << S(name);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << S(name);
    EXPECT_EQ(qAlpha(icon.pixel(side / 2, side / 2)), 255) << S(name);
  }
}

}  // namespace
}  // namespace zelq::test

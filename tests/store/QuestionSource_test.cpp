// The readable question source and the database builder.

#include <QFile>

#include "StoreTest.h"

namespace zelq::test {
namespace {

// Text before the first "@NO" is skipped, "@@" and "@#" give lines that start with "@" and "#", a
// line starting with "#" is left out, and the trailing blank line and "\r" are trimmed. "@JPG"
// with no text gives null, and the second record leaves its missing columns null.
const QString kSource = QStringLiteral(
    "Sample questions: everything before the first record is a comment.\n"
    "@NO 7\n"
    "@ジャンル K1\n"
    "@回 29\n"
    "@解答 3\n"
    "@解答2 5\n"
    "@問題 上腕二頭筋について正しいのはどれか。\n"
    "1．肩関節を伸展する。\n"
    "@@で始まる行\n"
    "@#で始まる行\n"
    "# a comment inside the record\n"
    "\n"
    "@解説 3 が正しい。\r\n"
    "@JPG\n"
    "@履歴10 ○\n"
    "\n"
    "@NO 2\n"
    "@ジャンル P1\n"
    "@正解 ON\n");

TEST(QuestionSourceTest, ParsesRecordsTextLinesAndNulls) {
  QString error;
  const auto rows = ParseQuestionSource(kSource, &error);
  ASSERT_TRUE(rows) << error.toStdString();
  ASSERT_EQ(rows->size(), 2u);
  const QuestionRow& first = (*rows)[0];
  EXPECT_EQ(first.no, 7);
  EXPECT_EQ(first.line, 2);
  EXPECT_EQ(first.genre, QStringLiteral("K1"));
  EXPECT_EQ(first.kai, QStringLiteral("29"));
  EXPECT_EQ(first.kaito, 3);
  EXPECT_EQ(first.kaito2, 5);
  EXPECT_EQ(first.mondai,
            QStringLiteral("上腕二頭筋について正しいのはどれか。\n1．肩関節を伸展する。\n"
                           "@で始まる行\n#で始まる行"));
  EXPECT_EQ(first.kaisetsu, QStringLiteral("3 が正しい。"));
  EXPECT_EQ(first.jpg, std::nullopt);
  EXPECT_EQ(first.rireki[9], QStringLiteral("○"));
  EXPECT_EQ(first.rireki[0], std::nullopt);
  // A record without "@正解" gets OFF.
  EXPECT_EQ(first.seikai, QStringLiteral("OFF"));
  const QuestionRow& second = (*rows)[1];
  EXPECT_EQ(second.no, 2);
  EXPECT_EQ(second.kai, std::nullopt);
  EXPECT_EQ(second.mondai, std::nullopt);
  EXPECT_EQ(second.kaito, std::nullopt);
  EXPECT_EQ(second.seikai, QStringLiteral("ON"));
}

// Each error begins with the line of the problem; a duplicate also names the line of the first NO
// with that number.
TEST(QuestionSourceTest, ErrorsNameTheirLine) {
  const struct {
    const char* source;
    const char* error;
  } cases[] = {
      {"@NO 1\n@問題 a\n@NO 1\n", "3: duplicate NO 1 (first at line 1)"},
      {"@NO 1\n@番号 4\n", "2: unknown column \"番号\""},
      {"@NO 1\n\n@解答 三\n", "3: 解答 is not a whole number: \"三\""},
      {"@NO 1\n@解答2 2.5\n", "2: 解答2 is not a whole number: \"2.5\""},
      {"note\n@NO x1\n", "2: NO is not a whole number: \"x1\""},
      {"@問題 a\n@NO 1\n", "1: field \"@問題\" before the first \"@NO\""},
      {"@NO 1\n@回 29\n@回 30\n", "3: column \"回\" given twice in NO 1"},
      {"@NO 1\nstray text\n", "2: text outside a column: \"stray text\""},
      {"@NO 1\n@正解 YES\n", "2: 正解 must be ON or OFF: \"YES\""},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(ParseQuestionSource(QString::fromUtf8(c.source), &error)) << c.source;
    EXPECT_EQ(error, QString::fromUtf8(c.error));
  }
}

// The built table keeps the column positions the program relies on.
TEST(QuestionSourceTest, BuildsTheKeyedTableInPlaceOfAnOldFile) {
  // The second build goes into the same folder as a file holding NO 99, and must replace that file
  // entirely.
  QTemporaryDir dir;
  QString error;
  auto rows = ParseQuestionSource(kSource, &error);
  ASSERT_TRUE(rows);
  (*rows)[0].rireki[0] = QStringLiteral("×");
  MakeDatabase(dir.path(), {Question(99, QStringLiteral("P1"), QStringLiteral("29"))});
  const QString path = MakeDatabase(dir.path(), *rows);

  auto db = Database::Open(path, DatabasePassword());
  auto rst = db->OpenRecordset(QStringLiteral("tblMain"));
  // Rows come in NO order, so NO 2 comes before NO 7 even though it was written second in the
  // source.
  EXPECT_EQ(rst->Field(0).toInt(), 2);  // number order, the old file is gone
  EXPECT_EQ(rst->Field(kSeikai), QVariant(QStringLiteral("ON")));
  rst->MoveNext();
  const char* const names[] = {"NO", "ジャンル", "回", "問題", "JPG", "解説", "解答", "解答2"};
  // Each of the first eight positions holds the same value as the column with that name.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(rst->Field(i), rst->Field(QString::fromUtf8(names[i])));
  EXPECT_EQ(rst->Field(8), QVariant(QStringLiteral("×")));   // 履歴1, the oldest
  EXPECT_EQ(rst->Field(17), QVariant(QStringLiteral("○")));  // 履歴10, the newest
  EXPECT_EQ(rst->Field(18), rst->Field(QStringLiteral("正解")));
  // A whole number is stored as an integer, not as text.
  EXPECT_EQ(rst->Field(QStringLiteral("解答")), QVariant(qlonglong{3}));
  EXPECT_EQ(rst->Field(QStringLiteral("問題")).toString(), *(*rows)[0].mondai);
  rst->MoveNext();
  EXPECT_TRUE(rst->Eof());

  EXPECT_THROW(Database::Open(path, QStringLiteral("wrong")), AppError);
}

// Two rows with NO 1 break the key's uniqueness: the build fails with the database's UNIQUE
// message and leaves no file behind.
TEST(QuestionSourceTest, BuildFailureLeavesNoFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("S3_ZELQ.mdb"));
  QString error;
  const std::vector<QuestionRow> twice = {Question(1, QStringLiteral("P1"), QStringLiteral("29")),
                                          Question(1, QStringLiteral("P2"), QStringLiteral("29"))};
  EXPECT_FALSE(BuildQuestionDatabase(path, DatabasePassword(), twice, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("UNIQUE"))) << error.toStdString();
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace zelq::test

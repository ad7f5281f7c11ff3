// How a question file is keyed and indexed: the public default password with
// a fast key derivation, any other with the standard one, and the indexes of
// the question set statements.

#include <sqlcipher/sqlite3.h>

#include "StoreTest.h"
#include "store/QuestionTable.h"

namespace zelq::test {
namespace {

// Whether `path` opens with `password` under the given key derivation
// pragma ("" for the library's standard one), as the sqlcipher shell would.
bool OpensWith(const QString& path, const QString& password, const char* derivation) {
  // sqlcipher reads the key only when the first page is decrypted, so whether the query below
  // succeeds decides if the key and derivation both match.
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  const QByteArray key = password.toUtf8();
  sqlite3_key(db, key.constData(), key.size());
  if (*derivation) sqlite3_exec(db, derivation, nullptr, nullptr, nullptr);
  const bool opened = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr,
                                   nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return opened;
}

// The indexes made for tblMain (not the one of its primary key).
std::vector<QString> IndexesOf(const QString& path) {
  // SQLite stores no SQL for indexes it makes itself, such as the primary key's, so "sql IS NOT
  // NULL" keeps only the created ones; sorting by name makes the list comparable to kSetIndexes.
  auto db = Database::Open(path, DatabasePassword());
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db->handle(),
                     "SELECT name FROM sqlite_master WHERE type = 'index' AND "
                     "tbl_name = 'tblMain' AND sql IS NOT NULL ORDER BY name",
                     -1, &stmt, nullptr);
  std::vector<QString> names;
  while (sqlite3_step(stmt) == SQLITE_ROW)
    names.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
  sqlite3_finalize(stmt);
  return names;
}

// Listed in name order to match the query's ORDER BY.
const std::vector<QString> kSetIndexes = {QStringLiteral("tblMain_examination"),
                                          QStringLiteral("tblMain_genre")};
// One iteration of key derivation, which the default password's files must need.
constexpr char kFast[] = "PRAGMA kdf_iter = 1";

using KeyAndIndexesTest = StoreTest;

// A file with the user's own password opens only with the standard derivation, and the bundled one
// only with the fast one; opening the bundled file with another password throws AppError.
TEST_F(KeyAndIndexesTest, TheDefaultPasswordUsesTheFastDerivationAndAnyOtherTheStandardOne) {
  const QString mine = dir.filePath(QStringLiteral("mine.mdb"));
  const QString secret = QStringLiteral("a password of my own");
  CreateQuestionDatabase(mine, secret, {});
  EXPECT_TRUE(OpensWith(mine, secret, ""));
  EXPECT_FALSE(OpensWith(mine, secret, kFast));
  EXPECT_NO_THROW(Database::Open(mine, secret));

  const QString bundled = dir.filePath(QStringLiteral("bundled.mdb"));
  CreateQuestionDatabase(bundled, DatabasePassword(), {});
  EXPECT_TRUE(OpensWith(bundled, DatabasePassword(), kFast));
  EXPECT_FALSE(OpensWith(bundled, DatabasePassword(), ""));
  EXPECT_THROW(Database::Open(bundled, secret), AppError);
}

// A file keyed the standard way with the default password still opens, and its set is built
// without any report.
TEST_F(KeyAndIndexesTest, AFileKeyedTheStandardWayWithTheDefaultPasswordStillOpens) {
  path = dir.filePath(QStringLiteral("S3_ZELQ.mdb"));
  {
    auto db = Database::Create(path, DatabasePassword(), Derivation::Standard);
    db->Execute(QString::fromUtf8(kCreateTableSql));
    db->Execute(QStringLiteral("INSERT INTO tblMain ([NO], [ジャンル]) VALUES (1, 'K1')"));
  }
  ASSERT_TRUE(OpensWith(path, DatabasePassword(), ""));
  ASSERT_TRUE(Open_DB(s, ui, path, DatabasePassword()));
  s.SeqMode = ReviewMode::Sequential;
  MakeRst(s, ui);
  EXPECT_EQ(s.RstCount, 1);
  EXPECT_TRUE(ui.shown.empty());
}

// Indexes dropped from an existing file are made again when Open_DB opens it.
TEST_F(KeyAndIndexesTest, ANewFileHasTheSetIndexesAndAnOldOneGetsThemWhenItCanBeWritten) {
  Open(Questions(1, 3, QStringLiteral("K1"), QStringLiteral("35")));
  EXPECT_EQ(IndexesOf(path), kSetIndexes);
  Close_DB(s, ui);

  for (const QString& index : kSetIndexes)
    Database::Open(path, DatabasePassword())->Execute(QStringLiteral("DROP INDEX ") + index);
  ASSERT_TRUE(IndexesOf(path).empty());
  ASSERT_TRUE(Open_DB(s, ui, path, DatabasePassword()));
  EXPECT_EQ(IndexesOf(path), kSetIndexes);
  EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
}  // namespace zelq::test

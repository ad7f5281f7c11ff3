/*
 * Creates, checks and upgrades the question table tblMain in an SQLCipher database.
 * CreateQuestionDatabase makes a new file and, in one transaction, creates the table, inserts
 * every row through one prepared statement and adds the set indexes. For an existing file,
 * RequireQuestionTable checks that each column named by QuestionColumnNames() is present.
 * UpgradeQuestionTable then either adds missing indexes or rebuilds the table with NOCASE on the
 * genre and mark columns. Engine failures are thrown as AppError.
 */
#include "store/QuestionTable.h"

#include <QStringList>

#include "store/Database.h"
#include "store/Sqlite.h"
#include "store/dbMod.h"

namespace zelq {

const char* const kCreateTableSql =
    "CREATE TABLE tblMain (\n"
    "  [NO] INTEGER PRIMARY KEY,\n"
    "  [ジャンル] TEXT COLLATE NOCASE,\n"
    "  [回] TEXT,\n"
    "  [問題] TEXT,\n"
    "  [JPG] TEXT,\n"
    "  [解説] TEXT,\n"
    "  [解答] INTEGER,\n"
    "  [解答2] INTEGER,\n"
    "  [履歴1] TEXT, [履歴2] TEXT, [履歴3] TEXT, [履歴4] TEXT, [履歴5] TEXT,\n"
    "  [履歴6] TEXT, [履歴7] TEXT, [履歴8] TEXT, [履歴9] TEXT, [履歴10] TEXT,\n"
    "  [正解] TEXT NOT NULL DEFAULT 'OFF' COLLATE NOCASE\n"
    ")";

const std::array<QString, kQuestionColumnCount>& QuestionColumnNames() {
  // Built once on the first call and returned by reference, so the references ColumnName() hands
  // out stay valid.
  static const std::array<QString, kQuestionColumnCount> names = {
      QStringLiteral("NO"),    QStringLiteral("ジャンル"), QStringLiteral("回"),
      QStringLiteral("問題"),  QStringLiteral("JPG"),      QStringLiteral("解説"),
      QStringLiteral("解答"),  QStringLiteral("解答2"),    QStringLiteral("履歴1"),
      QStringLiteral("履歴2"), QStringLiteral("履歴3"),    QStringLiteral("履歴4"),
      QStringLiteral("履歴5"), QStringLiteral("履歴6"),    QStringLiteral("履歴7"),
      QStringLiteral("履歴8"), QStringLiteral("履歴9"),    QStringLiteral("履歴10"),
      QStringLiteral("正解")};
  return names;
}

namespace {

// For the nineteen names this gives "INSERT INTO tblMain ([NO], [ジャンル], …, [正解]) VALUES (?, ?, …,
// ?)", so placeholder i+1 is the column at position i.
QString InsertSql() {
  QString columns;
  QString marks;
  for (const QString& name : QuestionColumnNames()) {
    columns += (columns.isEmpty() ? QStringLiteral("[") : QStringLiteral(", [")) + name + ']';
    marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
  }
  return QStringLiteral("INSERT INTO tblMain (%1) VALUES (%2)").arg(columns, marks);
}

void InsertRows(sqlite3* db, const std::vector<QuestionValues>& rows,
                const std::function<void(int)>& onRows) {
  const sqlite::Statement insert = sqlite::Prepare(db, InsertSql());
  int written = 0;
  for (const QuestionValues& row : rows) {
    // Progress is reported before each hundredth row is written: with 250 rows, onRows hears 100
    // and 200, never 250.
    if (onRows && ++written % 100 == 0) onRows(written);
    // Reset lets the one statement run again; every placeholder is bound anew below, so no value
    // from the previous row carries over.
    sqlite3_reset(insert.get());
    for (int i = 0; i < kQuestionColumnCount; ++i) {
      // A column default applies only when an insert leaves the column out, so an explicit Null
      // would break [正解]'s NOT NULL; it is bound as OFF instead.
      const bool defaultMark = i == kSeikaiColumn && row[i].isNull();
      sqlite::Bind(db, insert.get(), i + 1, defaultMark ? QVariant(kSeikaiOff) : row[i]);
    }
    // Any other result, such as a repeated [NO], throws, and the caller's transaction undoes the
    // rows written so far.
    if (sqlite3_step(insert.get()) != SQLITE_DONE) throw sqlite::EngineError(db);
  }
}

}  // namespace

AppError NoQuestionTable() {
  return {kErrNoSuchTable, QStringLiteral("The question file has no table 'tblMain'.")};
}

AppError NoQuestionColumn(const QString& name) {
  return {
      kErrItemNotFound,
      QStringLiteral("Item not found in this collection: tblMain has no column [%1].").arg(name)};
}

void RequireQuestionTable(Database& database) {
  sqlite3* db = database.handle();
  const sqlite::Statement info = sqlite::Prepare(db, QStringLiteral("PRAGMA table_info(tblMain)"));
  QStringList present;
  int rc;
  while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
    present << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1)));
  }
  if (rc != SQLITE_DONE) throw sqlite::EngineError(db);
  if (present.isEmpty()) throw NoQuestionTable();
  for (const QString& name : QuestionColumnNames()) {
    // Names are matched without regard to case, as SQLite itself matches column names.
    if (!present.contains(name, Qt::CaseInsensitive)) throw NoQuestionColumn(name);
  }
}

namespace {

// The columns whose text the question set statements compare: as the Jet
// engine did, "k1" is the genre K1 and "off" is OFF.
const QString kNoCase[] = {QStringLiteral("ジャンル"), QStringLiteral("正解")};

// Reads the column's declared collation; a missing column makes the call fail and throws. NOCASE
// in any letter case counts.
bool ComparesWithoutCase(sqlite3* db, const QString& column) {
  const char* collation = nullptr;
  const QByteArray name = column.toUtf8();
  if (sqlite3_table_column_metadata(db, "main", "tblMain", name.constData(), nullptr, &collation,
                                    nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw sqlite::EngineError(db);
  }
  return collation && QByteArray(collation).compare("NOCASE", Qt::CaseInsensitive) == 0;
}

// One column's definition as the table has it, with NOCASE where needed.
QString ColumnDefinition(sqlite3_stmt* info) {
  const auto text = [info](int i) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, i)));
  };
  // table_info result columns: 1 is the name, 2 the declared type, 3 the not-null flag, 4 the
  // default as written, and 5 the position in the primary key. For [正解] this yields "[正解] TEXT NOT
  // NULL DEFAULT 'OFF' COLLATE NOCASE".
  const QString name = text(1);
  QString definition = QLatin1Char('[') + name + QStringLiteral("] ") + text(2);
  if (sqlite3_column_int(info, 5) == 1) definition += QStringLiteral(" PRIMARY KEY");
  if (sqlite3_column_int(info, 3) != 0) definition += QStringLiteral(" NOT NULL");
  if (sqlite3_column_type(info, 4) != SQLITE_NULL)
    definition += QStringLiteral(" DEFAULT ") + text(4);
  // The declared type carries no collation, so NOCASE is added by name to the two compared columns
  // only.
  for (const QString& column : kNoCase) {
    if (name.compare(column, Qt::CaseInsensitive) == 0)
      definition += QStringLiteral(" COLLATE NOCASE");
  }
  return definition;
}

// The indexes that serve the question set statements: genre mode filters on
// the genre and the correct mark, examination mode on the examination and the
// genre; each holds the key, so a set's keys come from its index alone.
constexpr const char* kSetIndexes[] = {
    "CREATE INDEX IF NOT EXISTS tblMain_genre ON tblMain ([ジャンル], [正解])",
    "CREATE INDEX IF NOT EXISTS tblMain_examination ON tblMain ([回], [ジャンル])"};

void CreateSetIndexes(sqlite3* db) {
  for (const char* sql : kSetIndexes) sqlite::Exec(db, sql);
}

bool HasSetIndexes(sqlite3* db) {
  const sqlite::Statement count = sqlite::Prepare(
      db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND "
                         "name IN ('tblMain_genre', 'tblMain_examination')"));
  if (sqlite3_step(count.get()) != SQLITE_ROW) throw sqlite::EngineError(db);
  // Indexes are counted by name alone; 2 means both exist.
  return sqlite3_column_int(count.get(), 0) == 2;
}

QString UpgradedTableSql(sqlite3* db) {
  const sqlite::Statement info = sqlite::Prepare(db, QStringLiteral("PRAGMA table_info(tblMain)"));
  QStringList columns;
  int rc;
  while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) columns << ColumnDefinition(info.get());
  if (rc != SQLITE_DONE) throw sqlite::EngineError(db);
  // table_info rows come in column order, so the new table keeps the old order, as the rebuild's
  // INSERT … SELECT * needs.
  return QStringLiteral("CREATE TABLE tblMain_upgrade (%1)")
      .arg(columns.join(QStringLiteral(", ")));
}

}  // namespace

void UpgradeQuestionTable(Database& database) {
  sqlite3* db = database.handle();
  // sqlite3_db_readonly returns 1 for a read-only file, which is left as it is.
  if (sqlite3_db_readonly(db, "main") == 1) return;
  if (ComparesWithoutCase(db, kNoCase[0]) && ComparesWithoutCase(db, kNoCase[1])) {
    // Without them every set is still right, only slower: a file that
    // cannot take them now (locked, disk full) gets them another time.
    if (!HasSetIndexes(db))
      TryStep([&] { sqlite::InTransaction(db, [&] { CreateSetIndexes(db); }); });
    return;
  }
  // Built from the table as it stands, so every column, type, key and default is kept.
  const QString create = UpgradedTableSql(db);
  // The copy, drop and rename share one transaction, so a failure at any step leaves the old
  // tblMain in place. The indexes come after the rename because dropping the old table drops its
  // indexes.
  sqlite::InTransaction(db, [&] {
    sqlite::Exec(db, create.toUtf8().constData());
    sqlite::Exec(db, "INSERT INTO tblMain_upgrade SELECT * FROM tblMain");
    sqlite::Exec(db, "DROP TABLE tblMain");
    sqlite::Exec(db, "ALTER TABLE tblMain_upgrade RENAME TO tblMain");
    CreateSetIndexes(db);
  });
}

void CreateQuestionDatabase(const QString& path, const QString& password,
                            const std::vector<QuestionValues>& rows,
                            const std::function<void(int)>& onRows) {
  const std::shared_ptr<Database> database =
      Database::Create(path, password, DerivationFor(password));
  sqlite3* db = database->handle();
  // The table, rows and indexes form one transaction; a failing row throws before COMMIT, and no
  // part of the table is kept.
  sqlite::InTransaction(db, [&] {
    sqlite::Exec(db, kCreateTableSql);
    InsertRows(db, rows, onRows);
    CreateSetIndexes(db);
  });
  database->Close();
}

}  // namespace zelq

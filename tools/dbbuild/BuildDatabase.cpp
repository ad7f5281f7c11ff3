#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <memory>

#include "dbbuild/QuestionSource.h"

namespace zelq {

const char* const kCreateTableSql =
    "CREATE TABLE tblMain (\n"
    "  [NO] INTEGER PRIMARY KEY,\n"
    "  [ジャンル] TEXT,\n"
    "  [回] TEXT,\n"
    "  [問題] TEXT,\n"
    "  [JPG] TEXT,\n"
    "  [解説] TEXT,\n"
    "  [解答] INTEGER,\n"
    "  [解答2] INTEGER,\n"
    "  [履歴1] TEXT, [履歴2] TEXT, [履歴3] TEXT, [履歴4] TEXT, [履歴5] TEXT,\n"
    "  [履歴6] TEXT, [履歴7] TEXT, [履歴8] TEXT, [履歴9] TEXT, [履歴10] TEXT,\n"
    "  [正解] TEXT NOT NULL DEFAULT 'OFF'\n"
    ")";

namespace {

constexpr char kInsertSql[] =
    "INSERT INTO tblMain ([NO], [ジャンル], [回], [問題], [JPG], [解説], [解答], [解答2], "
    "[履歴1], [履歴2], [履歴3], [履歴4], [履歴5], [履歴6], [履歴7], [履歴8], [履歴9], [履歴10], "
    "[正解]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

struct BuildError {
  QString text;
};

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStmt {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};

class Builder {
 public:
  explicit Builder(const QString& path) : path_(path) {}
  void Create(const QString& password);
  void Insert(const std::vector<QuestionRow>& rows);
  void Finish() { db_.reset(); }

 private:
  void Check(int rc, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
      throw BuildError{
          QStringLiteral("%1: %2: %3")
              .arg(path_, QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db_.get())))};
    }
  }
  void Exec(const char* sql) {
    Check(sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr), sql);
  }
  void BindText(sqlite3_stmt* stmt, int index, const std::optional<QString>& text);
  void BindNumber(sqlite3_stmt* stmt, int index, const std::optional<int>& number);
  void InsertRow(sqlite3_stmt* stmt, const QuestionRow& row);

  QString path_;
  std::unique_ptr<sqlite3, CloseDb> db_;
};

void Builder::Create(const QString& password) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path_.toUtf8().constData(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);
  if (!raw) throw BuildError{path_ + QStringLiteral(": out of memory")};
  Check(rc, "open");
  const QByteArray key = password.toUtf8();
  Check(sqlite3_key(raw, key.constData(), static_cast<int>(key.size())), "key");
  Exec(kCreateTableSql);
}

void Builder::BindText(sqlite3_stmt* stmt, int index, const std::optional<QString>& text) {
  if (!text) {
    Check(sqlite3_bind_null(stmt, index), "bind");
    return;
  }
  const QByteArray utf8 = text->toUtf8();
  Check(sqlite3_bind_text(stmt, index, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT),
        "bind");
}

void Builder::BindNumber(sqlite3_stmt* stmt, int index, const std::optional<int>& number) {
  Check(number ? sqlite3_bind_int(stmt, index, *number) : sqlite3_bind_null(stmt, index), "bind");
}

void Builder::InsertRow(sqlite3_stmt* stmt, const QuestionRow& row) {
  sqlite3_reset(stmt);
  Check(sqlite3_bind_int(stmt, 1, row.no), "bind");
  BindText(stmt, 2, row.genre);
  BindText(stmt, 3, row.kai);
  BindText(stmt, 4, row.mondai);
  BindText(stmt, 5, row.jpg);
  BindText(stmt, 6, row.kaisetsu);
  BindNumber(stmt, 7, row.kaito);
  BindNumber(stmt, 8, row.kaito2);
  for (int i = 0; i < 10; ++i) BindText(stmt, 9 + i, row.rireki[i]);
  BindText(stmt, 19, row.seikai);
  Check(sqlite3_step(stmt), "insert");
}

void Builder::Insert(const std::vector<QuestionRow>& rows) {
  sqlite3_stmt* raw = nullptr;
  Check(sqlite3_prepare_v2(db_.get(), kInsertSql, -1, &raw, nullptr), "prepare");
  std::unique_ptr<sqlite3_stmt, FinalizeStmt> stmt(raw);
  Exec("BEGIN IMMEDIATE");
  for (const QuestionRow& row : rows) InsertRow(stmt.get(), row);
  stmt.reset();
  Exec("COMMIT");
}

}  // namespace

bool BuildQuestionDatabase(const QString& path, const QString& password,
                           const std::vector<QuestionRow>& rows, QString* error) {
  try {
    if (QFile::exists(path) && !QFile::remove(path)) {
      throw BuildError{path + QStringLiteral(": cannot replace the existing file")};
    }
    Builder builder(path);
    builder.Create(password);
    builder.Insert(rows);
    builder.Finish();
    return true;
  } catch (const BuildError& e) {
    QFile::remove(path);  // never leave half a database behind
    if (error) *error = e.text;
    return false;
  }
}

}  // namespace zelq

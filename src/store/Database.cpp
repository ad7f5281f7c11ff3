#include "store/Database.h"

#include <algorithm>
#include <optional>

#include "core/ErrorReport.h"
#include "store/Sqlite.h"

namespace zelq {
namespace {

using namespace sqlite;

constexpr int kBusyTimeoutMs = 5000;

AppError NoCurrentRecord() { return {kErrNoCurrentRecord, QStringLiteral("No current record.")}; }
AppError NotEditing() {
  return {kErrNotEditing, QStringLiteral("Update or CancelUpdate without AddNew or Edit.")};
}
AppError ItemNotFound() {
  return {kErrItemNotFound, QStringLiteral("Item not found in this collection.")};
}
AppError RecordDeleted() { return {kErrRecordDeleted, QStringLiteral("Record is deleted.")}; }
AppError ObjectInvalid() {
  return {kErrObjectInvalid, QStringLiteral("Object invalid or no longer set.")};
}

// One round of the key derivation: what a file keyed with the public default
// password uses (the sqlcipher shell opens it after the same pragma).
constexpr char kFastDerivation[] = "PRAGMA kdf_iter = 1";

// Every row is read back through this statement, so the cursor always shows
// what the file holds now.
constexpr char kLoadRowSql[] = "SELECT * FROM tblMain WHERE [NO] = ?";

QString Bracketed(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }

// A source without blanks names a table.
QString SelectText(const QString& sqlOrTable) {
  const QString trimmed = sqlOrTable.trimmed();
  for (const QChar c : trimmed) {
    if (c.isSpace()) return sqlOrTable;
  }
  return QStringLiteral("SELECT * FROM ") + trimmed;
}

// For a statement ordered by the key alone, the same rows with only their
// keys and without the order, which the caller restores by sorting the keys
// (they are unique): what the engine then reads is the small covering index
// of the statement's filter rather than every page of the table, and it
// needs no sorter of its own. Any other statement is read as it stands (its
// order is the engine's choice, which a different plan could change).
std::optional<QString> UnorderedKeysStatement(const QString& select) {
  static const QString kAll = QStringLiteral("SELECT * FROM ");
  static const QString kByKey = QStringLiteral(" ORDER BY [NO] ASC");
  if (!select.startsWith(kAll) || !select.endsWith(kByKey)) return std::nullopt;
  const QString from = select.mid(kAll.size(), select.size() - kAll.size() - kByKey.size());
  return QStringLiteral("SELECT [NO] FROM ") + from;
}

// Column names compare as the engine compares them: ignoring case.
int IndexOf(const QStringList& names, const QString& name) {
  for (int i = 0; i < names.size(); ++i) {
    if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

QStringList ColumnNames(sqlite3_stmt* stmt) {
  QStringList names;
  for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
    names << QString::fromUtf8(sqlite3_column_name(stmt, i));
  }
  return names;
}

}  // namespace

// ---- Database ---------------------------------------------------------------

Database::Database(sqlite3* db) : db_(db) {}

Database::~Database() { Close(); }

std::shared_ptr<Database> Database::OpenKeyed(const QString& path, const QString& password,
                                              Derivation derivation, int flags) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, flags, nullptr);
  std::shared_ptr<Database> db(new Database(raw));  // closes the handle if a step throws
  if (rc != SQLITE_OK) throw EngineError(raw);
  // Another program reading the file (the sqlcipher shell, a backup) holds
  // it briefly: wait for it rather than lose a write.
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  const QByteArray key = password.toUtf8();
  if (sqlite3_key(raw, key.constData(), key.size()) != SQLITE_OK) throw EngineError(raw);
  if (derivation == Derivation::Fast) Exec(raw, kFastDerivation);
  return db;
}

std::shared_ptr<Database> Database::Open(const QString& path, const QString& password) {
  if (std::shared_ptr<Database> db = OpenWith(path, password, Derivation::Fast)) return db;
  return OpenWith(path, password, Derivation::Standard);
}

// Null when the file does not open with this derivation but may with another.
std::shared_ptr<Database> Database::OpenWith(const QString& path, const QString& password,
                                             Derivation derivation) {
  std::shared_ptr<Database> db = OpenKeyed(path, password, derivation, SQLITE_OPEN_READWRITE);
  sqlite3* raw = db->handle();
  // The key is only checked when the first page is read.
  if (sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
      SQLITE_OK) {
    const AppError error = EngineError(raw);
    if (derivation == Derivation::Fast && error.number == SQLITE_NOTADB) return nullptr;
    throw error;
  }
  // Decrypted pages stay cached between transactions while the file is
  // unchanged. A question set reads its keys from the indexes and one row at
  // a time, so a few MiB hold what a drill reads again.
  Exec(raw, "PRAGMA cache_size = -8192");
  Exec(raw, "PRAGMA synchronous = FULL");
  return db;
}

std::shared_ptr<Database> Database::Create(const QString& path, const QString& password,
                                           Derivation derivation) {
  std::shared_ptr<Database> db =
      OpenKeyed(path, password, derivation, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  Exec(db->handle(), "PRAGMA synchronous = FULL");
  return db;
}

sqlite3* Database::handle() const { return db_; }

void Database::Execute(const QString& sql) {
  if (!db_) throw ObjectInvalid();
  Exec(db_, sql.toUtf8().constData());
}

void Database::RollbackIfOpen() noexcept {
  if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::SetBusyTimeout(int milliseconds) {
  if (!db_) throw ObjectInvalid();
  sqlite3_busy_timeout(db_, milliseconds);
}

void Database::Close() {
  // A cursor that is still open keeps its statements; close_v2 lets the
  // handle go once they are finalized.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

// ---- Recordset --------------------------------------------------------------

struct Recordset::Impl {
  std::shared_ptr<Database> db;
  std::vector<qint64> keys;   // [NO] of every row, in the set's order
  size_t pos = 0;             // current row; keys.size() is after the last row
  QStringList names;          // result columns by position
  std::vector<int> columnOf;  // result position -> column of the loaded row, -1 none
  Statement load;             // kLoadRowSql
  QStringList rowNames;       // columns of the loaded row
  std::vector<QVariant> row;  // the current row as last read
  bool loaded = false;
  bool editing = false;
  std::vector<QVariant> edit;  // the edit buffer
  std::vector<bool> dirty;     // columns that SetField changed
  bool closed = false;

  static std::unique_ptr<Impl> Open(std::shared_ptr<Database> db, const QString& sql);

  sqlite3* Handle() const {
    if (closed || !db->handle()) throw ObjectInvalid();
    return db->handle();
  }
  void RequireCurrent() const {
    if (pos >= keys.size()) throw NoCurrentRecord();
  }
  int Position(const QString& name) const {
    const int p = IndexOf(names, name);
    if (p < 0) throw ItemNotFound();
    return p;
  }
  int Column(int position) const {
    if (position < 0 || position >= static_cast<int>(columnOf.size())) throw ItemNotFound();
    if (columnOf[position] < 0) throw ItemNotFound();
    return columnOf[position];
  }
  const std::vector<QVariant>& Row();
  void Moved() {
    loaded = false;
    editing = false;
  }
};

std::unique_ptr<Recordset::Impl> Recordset::Impl::Open(std::shared_ptr<Database> db,
                                                       const QString& sql) {
  auto d = std::make_unique<Impl>();
  d->db = std::move(db);
  sqlite3* h = d->Handle();
  const QString select = SelectText(sql);
  Statement query = Prepare(h, select);
  if (!sqlite3_stmt_readonly(query.get()) || sqlite3_column_count(query.get()) == 0) {
    throw AppError{SQLITE_MISUSE, QStringLiteral("not a query: ") + sql};
  }
  d->names = ColumnNames(query.get());
  if (IndexOf(d->names, QStringLiteral("NO")) < 0) throw ItemNotFound();
  const std::optional<QString> keysOnly = UnorderedKeysStatement(select);
  if (keysOnly) query = Prepare(h, *keysOnly);
  const int key = IndexOf(ColumnNames(query.get()), QStringLiteral("NO"));
  int rc;
  while ((rc = sqlite3_step(query.get())) == SQLITE_ROW) {
    d->keys.push_back(sqlite3_column_int64(query.get(), key));
  }
  if (rc != SQLITE_DONE) throw EngineError(h);
  if (keysOnly) std::sort(d->keys.begin(), d->keys.end());
  d->load = Prepare(h, QString::fromLatin1(kLoadRowSql));
  d->rowNames = ColumnNames(d->load.get());
  for (const QString& name : d->names) {
    d->columnOf.push_back(IndexOf(d->rowNames, name));
  }
  return d;
}

const std::vector<QVariant>& Recordset::Impl::Row() {
  if (loaded) return row;
  sqlite3* h = Handle();
  sqlite3_stmt* stmt = load.get();
  sqlite3_reset(stmt);
  if (sqlite3_bind_int64(stmt, 1, keys[pos]) != SQLITE_OK) throw EngineError(h);
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) {
    sqlite3_reset(stmt);
    throw RecordDeleted();
  }
  if (rc != SQLITE_ROW) {
    const AppError error = EngineError(h);
    sqlite3_reset(stmt);
    throw error;
  }
  row.clear();
  for (int i = 0; i < sqlite3_column_count(stmt); ++i) row.push_back(ColumnValue(stmt, i));
  sqlite3_reset(stmt);  // ends the read so that no lock outlives the call
  loaded = true;
  return row;
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& sqlOrTable) {
  if (!db_) throw ObjectInvalid();
  return std::unique_ptr<Recordset>(
      new Recordset(Recordset::Impl::Open(shared_from_this(), sqlOrTable)));
}

Recordset::Recordset(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}

Recordset::~Recordset() = default;

bool Recordset::Bof() const {
  d_->Handle();
  return d_->keys.empty();  // the cursor never moves back before its first row
}

bool Recordset::Eof() const {
  d_->Handle();
  return d_->pos >= d_->keys.size();
}

void Recordset::MoveFirst() {
  d_->Handle();
  if (d_->keys.empty()) throw NoCurrentRecord();
  d_->pos = 0;
  d_->Moved();
}

void Recordset::MoveNext() {
  d_->Handle();
  d_->RequireCurrent();
  ++d_->pos;
  d_->Moved();
}

qint64 Recordset::Key() const {
  d_->Handle();
  d_->RequireCurrent();
  return d_->keys[d_->pos];
}

QVariant Recordset::Field(const QString& name) const {
  d_->Handle();
  return Field(d_->Position(name));
}

QVariant Recordset::Field(int position) const {
  d_->Handle();
  const int column = d_->Column(position);
  d_->RequireCurrent();
  return d_->editing ? d_->edit[column] : d_->Row()[column];
}

void Recordset::Edit() {
  d_->Handle();
  d_->RequireCurrent();
  d_->edit = d_->Row();
  d_->dirty.assign(d_->edit.size(), false);
  d_->editing = true;
}

void Recordset::SetField(const QString& name, const QVariant& value) {
  d_->Handle();
  SetField(d_->Position(name), value);
}

void Recordset::SetField(int position, const QVariant& value) {
  d_->Handle();
  if (!d_->editing) throw NotEditing();
  const int column = d_->Column(position);
  d_->edit[column] = value;
  d_->dirty[column] = true;
}

void Recordset::Update() {
  sqlite3* h = d_->Handle();
  if (!d_->editing) throw NotEditing();
  QStringList assignments;
  std::vector<int> columns;
  for (size_t c = 0; c < d_->dirty.size(); ++c) {
    if (!d_->dirty[c]) continue;
    assignments << Bracketed(d_->rowNames[static_cast<int>(c)]) + QStringLiteral(" = ?");
    columns.push_back(static_cast<int>(c));
  }
  if (!columns.empty()) {
    Statement stmt =
        Prepare(h, QStringLiteral("UPDATE tblMain SET ") + assignments.join(QStringLiteral(", ")) +
                       QStringLiteral(" WHERE [NO] = ?"));
    int index = 1;
    for (const int c : columns) Bind(h, stmt.get(), index++, d_->edit[c]);
    Bind(h, stmt.get(), index, QVariant(d_->keys[d_->pos]));
    InTransaction(h, [&] {
      if (sqlite3_step(stmt.get()) != SQLITE_DONE) throw EngineError(h);
      if (sqlite3_changes(h) != 1) throw RecordDeleted();
    });
    const int key = IndexOf(d_->rowNames, QStringLiteral("NO"));
    if (key >= 0 && d_->dirty[key]) d_->keys[d_->pos] = d_->edit[key].toLongLong();
  }
  d_->Moved();  // the row is read again from the file
}

void Recordset::Close() {
  d_->Handle();
  d_->load.reset();
  d_->db.reset();
  d_->keys.clear();
  d_->closed = true;
}

}  // namespace zelq

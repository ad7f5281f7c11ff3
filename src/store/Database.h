#pragma once
// The question database over SQLCipher: a keyed database file and the
// "recordset" cursor that the question set and the answer marks use.
//
// A Recordset fixes its rows and their order when it opens (it keeps the [NO]
// keys of the result) and reads the current row's values from the database.
// Update writes the edited columns in one transaction, so the change is on
// disk when Update returns. Every failure throws AppError with the engine's
// error number and message.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

struct sqlite3;

namespace zelq {

class Recordset;

// How the encryption key is derived from the password. Standard is the
// library's slow derivation, which guards a secret password against guessing;
// Fast ("PRAGMA kdf_iter = 1") is for files keyed with the program's public
// default password, where a slow derivation guards nothing and only delays
// every start.
enum class Derivation { Standard, Fast };

class Database : public std::enable_shared_from_this<Database> {
 public:
  // Opens an existing database file keyed with `password`, readable and
  // writable; a wrong password or a file that is no database throws. The
  // fast derivation is tried first (it costs nothing), then the standard one.
  static std::shared_ptr<Database> Open(const QString& path, const QString& password);
  // Creates a new database at `path` (a missing or empty file) keyed with
  // `password`; the caller then creates its tables.
  static std::shared_ptr<Database> Create(const QString& path, const QString& password,
                                          Derivation derivation = Derivation::Standard);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // An updatable cursor over the rows of a SELECT statement (or of a whole
  // table given by its name), standing on its first row.
  std::unique_ptr<Recordset> OpenRecordset(const QString& sqlOrTable);
  // Runs a statement without result rows, such as BEGIN IMMEDIATE or COMMIT
  // around a pass of many updates (Update then joins the open transaction).
  void Execute(const QString& sql);
  // Undoes the open transaction, if any; never throws.
  void RollbackIfOpen() noexcept;
  // How long a write waits for another program's lock before it fails
  // (5 s from the open on).
  void SetBusyTimeout(int milliseconds);
  void Close();
  sqlite3* handle() const;

 private:
  explicit Database(sqlite3* db);
  static std::shared_ptr<Database> OpenKeyed(const QString& path, const QString& password,
                                             Derivation derivation, int flags);
  static std::shared_ptr<Database> OpenWith(const QString& path, const QString& password,
                                            Derivation derivation);
  sqlite3* db_ = nullptr;
};

class Recordset {
 public:
  ~Recordset();
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  bool Bof() const;  // before the first row (an empty set is both)
  bool Eof() const;  // after the last row
  void MoveFirst();
  void MoveNext();

  // The current row's [NO], read from the set's keys without the row.
  qint64 Key() const;
  // The current row's value, or a null QVariant for Null.
  QVariant Field(const QString& name) const;
  QVariant Field(int position) const;

  void Edit();
  void SetField(const QString& name, const QVariant& value);
  void SetField(int position, const QVariant& value);
  void Update();
  void Close();

 private:
  friend class Database;
  struct Impl;
  explicit Recordset(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> d_;
};

}  // namespace zelq

/*
 * Wraps the SQLCipher C calls the store uses so that each failure becomes an AppError carrying the
 * engine's code and message. Statement owns a prepared statement and finalizes it when it leaves
 * scope. Prepare makes one, and Bind and ColumnValue move values between QVariant and SQLite's
 * storage classes. InTransaction runs a body as a transaction, or as a savepoint when one is
 * already open.
 */
#pragma once
// Small helpers over the SQLCipher C API for the store: statements that
// finalize themselves, engine errors as AppError, value binding and reading,
// and transactions.

#include <sqlcipher/sqlite3.h>

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>

#include "core/ErrorReport.h"

namespace zelq::sqlite {

struct StatementDeleter {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

inline AppError EngineError(sqlite3* db) {
  // A null handle is what a failed open leaves when memory runs out, and no message can be read
  // from it.
  if (!db) return {SQLITE_NOMEM, QStringLiteral("out of memory")};
  return {sqlite3_errcode(db), QString::fromUtf8(sqlite3_errmsg(db))};
}

inline void Exec(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw EngineError(db);
}

inline Statement Prepare(sqlite3* db, const QString& sql) {
  const QByteArray text = sql.toUtf8();
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &stmt, nullptr) !=
      SQLITE_OK) {
    throw EngineError(db);
  }
  // Preparing succeeds with no statement when the text holds only whitespace or comments.
  if (!stmt) throw AppError{SQLITE_MISUSE, QStringLiteral("empty statement")};
  return Statement(stmt);
}

inline QVariant ColumnValue(sqlite3_stmt* stmt, int i) {
  switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_BLOB:
      return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)),
                        sqlite3_column_bytes(stmt, i));
    // SQLITE_TEXT; passing the byte count keeps text that contains NUL characters whole.
    default:
      return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                               sqlite3_column_bytes(stmt, i));
  }
}

inline bool IsWholeNumber(const QVariant& value) {
  switch (value.typeId()) {
    // Bool counts as a whole number, so true is bound as 1 and false as 0.
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return true;
    default:
      return false;
  }
}

// Values are always bound, never spliced into the statement's text.
inline void Bind(sqlite3* db, sqlite3_stmt* stmt, int index, const QVariant& value) {
  int rc;
  if (value.isNull()) {
    rc = sqlite3_bind_null(stmt, index);
  } else if (IsWholeNumber(value)) {
    rc = sqlite3_bind_int64(stmt, index, value.toLongLong());
  } else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
    rc = sqlite3_bind_double(stmt, index, value.toDouble());
  } else {
    // Any type not handled above is bound as its QString form. SQLITE_TRANSIENT makes SQLite copy
    // the bytes, since `text` is destroyed when Bind returns.
    const QByteArray text = value.toString().toUtf8();
    rc = sqlite3_bind_text(stmt, index, text.constData(), static_cast<int>(text.size()),
                           SQLITE_TRANSIENT);
  }
  if (rc != SQLITE_OK) throw EngineError(db);
}

// Runs `body` as one transaction, or as a savepoint inside one that the
// caller opened; undone and rethrown when it fails.
template <class F>
void InTransaction(sqlite3* db, F&& body) {
  // Autocommit is on only while no transaction is open.
  const bool outer = sqlite3_get_autocommit(db) != 0;
  Exec(db, outer ? "BEGIN IMMEDIATE" : "SAVEPOINT zelq_update");
  try {
    body();
    Exec(db, outer ? "COMMIT" : "RELEASE zelq_update");
  } catch (...) {
    if (outer) {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
      // ROLLBACK TO undoes the work but leaves the savepoint open, so RELEASE closes it. Failures
      // of the rollback itself are ignored, so the body's own error is the one rethrown.
      sqlite3_exec(db, "ROLLBACK TO zelq_update; RELEASE zelq_update", nullptr, nullptr, nullptr);
    }
    throw;
  }
}

}  // namespace zelq::sqlite

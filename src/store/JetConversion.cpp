#include "store/JetConversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/ErrorReport.h"
#include "core/Files.h"
#include "store/Database.h"
#include "store/JetPassword.h"
#include "store/Sqlite.h"

namespace zelq {
namespace {

// Runs a file operation on `path`; its failure names the path.
template <class F>
auto OnPath(const QString& path, F&& operation) {
  try {
    return operation();
  } catch (AppError& error) {
    error.description = path + QStringLiteral(": ") + error.description;
    throw;
  }
}

// The temporary files of a conversion start with this name, so that one left
// by a crash is found and removed by the next conversion.
QString TemporaryPrefix(const QString& path) {
  const QFileInfo info(path);
  return info.completeBaseName() + QStringLiteral(".conversion-");
}

void RemoveLeftovers(const QString& path) {
  const QDir dir = QFileInfo(path).absoluteDir();
  for (const QString& name : dir.entryList({TemporaryPrefix(path) + '*'}, QDir::Files)) {
    QFile::remove(dir.filePath(name));
  }
}

// An empty file with a fresh name beside `path`.
QString CreateTemporary(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  return OnPath(folder, [&] { return CreateUniqueFile(folder + u'/' + TemporaryPrefix(path)); });
}

struct Kept {
  QString name;
  bool created = false;  // a new name, to be taken back if the conversion fails
};

// Keeps the original under a free name: as a second link to the same file
// where the file system allows it, so that nothing is copied. A name left by
// an earlier attempt that already links the original is taken again; a
// symbolic link is never that, even one that points to the original.
Kept KeepOriginal(const QString& path) {
  for (int attempt = 1;; ++attempt) {
    const QString name = KeptJetName(path, attempt);
    NewName made = OnPath(name, [&] { return LinkFile(path, name); });
    if (made == NewName::Taken && SameFile(path, name)) return {name, false};
    if (made == NewName::Unsupported)
      made = OnPath(name, [&] { return CopyToNewFile(path, name); });
    if (made == NewName::Made) return {name, true};
  }
}

std::vector<qint64> StoredKeys(const QString& path, const QString& password) {
  const std::shared_ptr<Database> db = Database::Open(path, password);
  const sqlite::Statement keys =
      sqlite::Prepare(db->handle(), QStringLiteral("SELECT [NO] FROM tblMain ORDER BY [NO]"));
  std::vector<qint64> stored;
  int rc;
  while ((rc = sqlite3_step(keys.get())) == SQLITE_ROW) {
    stored.push_back(sqlite3_column_int64(keys.get(), 0));
  }
  if (rc != SQLITE_DONE) throw sqlite::EngineError(db->handle());
  return stored;
}

std::vector<qint64> SortedKeys(const std::vector<QuestionValues>& rows) {
  std::vector<qint64> keys;
  keys.reserve(rows.size());
  for (const QuestionValues& row : rows) keys.push_back(row[kNoColumn].toLongLong());
  std::sort(keys.begin(), keys.end());
  return keys;
}

void RemoveDatabaseFiles(const QString& path) {
  QFile::remove(path);
  QFile::remove(path + QStringLiteral("-journal"));
}

}  // namespace

QString KeptJetName(const QString& path, int attempt) {
  const QFileInfo info(path);
  const QString tail = attempt == 1 ? QString() : QStringLiteral("-%1").arg(attempt);
  return info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".jet") + tail + '.' +
                                     info.suffix());
}

int WriteVerifiedDatabase(const QString& out, const QString& password,
                          const std::vector<QuestionValues>& rows,
                          const std::function<void(int)>& onRows) {
  try {
    CreateQuestionDatabase(out, password, rows, onRows);
    const std::vector<qint64> stored = StoredKeys(out, password);
    if (stored != SortedKeys(rows)) {
      throw AppError{kErrNotADatabase,
                     QStringLiteral("The converted questions do not match the original.")};
    }
    return static_cast<int>(stored.size());
  } catch (...) {
    RemoveDatabaseFiles(out);
    throw;
  }
}

JetConversion ConvertJetFile(const QString& path, const QString& password,
                             const RowProgress& progress) {
  RequireJetPassword(path, password);
  RemoveLeftovers(path);
  JetConversion result;
  const auto reading = [&](int done, int total) {
    if (progress) progress(done, 2 * total);
  };
  const std::vector<QuestionValues> rows = ReadJetQuestions(path, reading);
  result.rowsRead = static_cast<int>(rows.size());
  const auto writing = [&](int written) {
    if (progress) progress(result.rowsRead + written, 2 * result.rowsRead);
  };
  const QString temporary = CreateTemporary(path);
  Kept kept;
  try {
    result.rowsWritten = WriteVerifiedDatabase(temporary, password, rows, writing);
    CopyPermissions(path, temporary);  // as the user had it
    kept = KeepOriginal(path);
    SyncFolderOf(path);
    OnPath(path, [&] { MoveOver(temporary, path); });
  } catch (...) {
    RemoveDatabaseFiles(temporary);
    if (kept.created) QFile::remove(kept.name);
    throw;
  }
  result.keptAs = kept.name;
  return result;
}

}  // namespace zelq

#include "store/JetConversion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "core/ErrorReport.h"
#include "core/SyncFolder.h"
#include "store/Database.h"
#include "store/Sqlite.h"

namespace zelq {
namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

void ThrowErrno(const QString& path) {
  AppError error = ErrnoError(errno);
  error.description = path + QStringLiteral(": ") + error.description;
  throw error;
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
  QByteArray name =
      Native(QFileInfo(path).absoluteDir().filePath(TemporaryPrefix(path))) + "XXXXXX";
  const int fd = mkstemp(name.data());
  if (fd < 0) ThrowErrno(QFileInfo(path).absolutePath());
  close(fd);
  return QFile::decodeName(name);
}

bool SameFile(const QString& a, const QString& b) {
  struct stat sa {
  }, sb{};
  return stat(Native(a).constData(), &sa) == 0 && stat(Native(b).constData(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Copies `from` into the new file `to` (never replacing one), synced.
bool CopyExclusive(const QString& from, const QString& to) {
  const int fd = open(Native(to).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0) return false;
  QFile in(from);
  bool ok = in.open(QIODevice::ReadOnly);
  while (ok && !in.atEnd()) {
    const QByteArray chunk = in.read(1 << 20);
    ok = !chunk.isEmpty() && write(fd, chunk.constData(), size_t(chunk.size())) == chunk.size();
  }
  ok = ok && fsync(fd) == 0;
  close(fd);
  if (!ok) unlink(Native(to).constData());
  return ok;
}

struct Kept {
  QString name;
  bool created = false;  // a new name, to be taken back if the conversion fails
};

// Keeps the original under a free name: as a second link to the same file
// where the file system allows it, so that nothing is copied. A name left by
// an earlier attempt that already links the original is taken again.
Kept KeepOriginal(const QString& path) {
  for (int attempt = 1;; ++attempt) {
    const QString name = KeptJetName(path, attempt);
    if (link(Native(path).constData(), Native(name).constData()) == 0) return {name, true};
    if (errno == EEXIST) {
      if (SameFile(path, name)) return {name, false};
      continue;
    }
    if (errno != EPERM && errno != EXDEV && errno != EOPNOTSUPP && errno != EMLINK) {
      ThrowErrno(name);
    }
    if (CopyExclusive(path, name)) return {name, true};
    if (errno != EEXIST) ThrowErrno(name);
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
  struct stat original {};
  if (stat(Native(path).constData(), &original) != 0) ThrowErrno(path);
  const QString temporary = CreateTemporary(path);
  Kept kept;
  try {
    result.rowsWritten = WriteVerifiedDatabase(temporary, password, rows, writing);
    chmod(Native(temporary).constData(), original.st_mode & 07777);  // as the user had it
    kept = KeepOriginal(path);
    SyncFolderOf(path);
    if (rename(Native(temporary).constData(), Native(path).constData()) != 0) ThrowErrno(path);
  } catch (...) {
    RemoveDatabaseFiles(temporary);
    if (kept.created) QFile::remove(kept.name);
    throw;
  }
  SyncFolderOf(path);
  result.keptAs = kept.name;
  return result;
}

}  // namespace zelq

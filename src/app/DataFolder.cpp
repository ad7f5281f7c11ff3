#include "app/DataFolder.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

#include "core/ErrorReport.h"
#include "core/SyncFolder.h"

namespace zelq {
namespace {

const QString kDatabase = QStringLiteral("S3_ZELQ.mdb");

QString WithSlash(QString folder) {
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

bool CanWrite(const QString& folder) {
  return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

// The copy appears under its name whole or not at all: it is written under
// a temporary name first, so a start that is cut short never leaves half a
// database for the next one to open.
void CopyWhole(const QString& from, const QString& to) {
  const QString temp = to + QStringLiteral(".copying");
  QFile::remove(temp);
  if (!QFile::copy(from, temp))
    throw AppError{kErrFileAccess, QStringLiteral("Cannot copy ") + from};
  QFile::setPermissions(temp, QFile::ReadOwner | QFile::WriteOwner);
  if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(to).constData()) != 0) {
    const int error = errno;
    QFile::remove(temp);
    throw ErrnoError(error);
  }
  SyncFolderOf(to);
}

}  // namespace

QString WritableFolder(const QString& programFolder, Ui& ui, const QString& source) {
  const QString program = WithSlash(programFolder);
  if (CanWrite(program)) return program;
  const QString data =
      WithSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) +
      QStringLiteral("zelq/");
  Step(ui, source, [&] {
    if (!QDir().mkpath(data))
      throw AppError{kErrFileAccess, QStringLiteral("Cannot create ") + data};
    if (!QFileInfo::exists(data + kDatabase) && QFileInfo::exists(program + kDatabase))
      CopyWhole(program + kDatabase, data + kDatabase);
  });
  return data;
}

}  // namespace zelq

#include "app/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/ErrorReport.h"
#include "core/Files.h"

namespace zelq {
namespace {

const QString kDatabase = QStringLiteral("S3_ZELQ.mdb");

QString WithSlash(QString folder) {
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

// Anything under the name counts, a symbolic link that points nowhere too.
bool NameTaken(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// The copy appears under its name whole or not at all: it is written under
// a temporary name first, so a start that is cut short never leaves half a
// database for the next one to open. It is a new file of the user's, with
// the permissions of any new file, whatever the installed one has.
void CopyWhole(const QString& from, const QString& to) {
  const QString temp = to + QStringLiteral(".copying");
  QFile::remove(temp);
  if (CopyToNewFile(from, temp) != NewName::Made)
    throw AppError{kErrFileAccess, QStringLiteral("Cannot copy ") + from};
  try {
    MoveOver(temp, to);
  } catch (...) {
    QFile::remove(temp);
    throw;
  }
}

}  // namespace

QString WritableFolder(const QString& programFolder, Ui& ui, const QString& source) {
  const QString program = WithSlash(programFolder);
  if (CanWriteFolder(program)) return program;
  const QString data =
      WithSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) +
      QStringLiteral("zelq/");
  Step(ui, source, [&] {
    if (!QDir().mkpath(data))
      throw AppError{kErrFileAccess, QStringLiteral("Cannot create ") + data};
    if (!NameTaken(data + kDatabase) && QFileInfo::exists(program + kDatabase))
      CopyWhole(program + kDatabase, data + kDatabase);
  });
  return data;
}

}  // namespace zelq

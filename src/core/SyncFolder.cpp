/*
 * Opens the folder holding the file read-only and fsyncs it, so a rename into that folder reaches
 * the disk.
 */
#include "core/SyncFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

namespace zelq {

void SyncFolderOf(const QString& file) {
  const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace zelq

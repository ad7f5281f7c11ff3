#pragma once
// The file operations whose safe form differs from one system to another:
// reading the head of a regular file, replacing a file so that a power cut
// leaves the old or the new one, giving a file a second name, telling whether
// a folder can be written. FilesPosix.cpp and FilesWindows.cpp implement them;
// CMake builds the one for the target system. A failure throws the system's
// error as an AppError (errno and its text, or Windows' error and its text).

#include <QByteArray>
#include <QString>
#include <functional>

namespace zelq {

// The path as the C libraries we link take it (SQLite, libmdb): the file
// system's own bytes on Linux, UTF-8 on Windows, where both are built to
// open files by their UTF-16 names.
QByteArray LibraryPath(const QString& path);

// Reads the regular file at `path` from its start into `bytes`, a chunk at a
// time, until `enough(bytes)` is true, the file ends or `maxBytes` are read.
// False when there is no such file. A folder, a pipe or a device is refused
// unread (it could block or never end); on a failure what was read is left
// in `bytes`.
bool ReadFileHead(const QString& path, qsizetype maxBytes, QByteArray& bytes,
                  const std::function<bool(const QByteArray&)>& enough);

// Writes `bytes` to a new file beside `target`, with the permissions of the
// file it replaces (where there is none, those of any new file), syncs it
// and renames it over `target`: `target` then holds either the old bytes or
// the new ones, even after a power cut.
void ReplaceFileBytes(const QString& target, const QByteArray& bytes);

// Renames the file `from` over `to`, replacing it, and makes the rename durable.
void MoveOver(const QString& from, const QString& to);

// New files take the permissions the system gives any program's new file:
// on POSIX the usual 0666 less the umask, on Windows the folder's inherited
// rights.

// Creates an empty file whose name is `prefix` followed by a few random
// characters, never replacing one; returns its path.
QString CreateUniqueFile(const QString& prefix);

enum class NewName {
  Made,         // the new name now exists
  Taken,        // a file of that name was there already; nothing changed
  Unsupported,  // the file system cannot give a file a second name
};

// Makes `name` a second name (a hard link) of the file at `path`. A name that
// anything holds, a symbolic link that points nowhere included, is Taken.
NewName LinkFile(const QString& path, const QString& name);

// Copies the file `from` into a new file `to`, synced; never replaces one.
// A failure part way removes what was written.
NewName CopyToNewFile(const QString& from, const QString& to);

// True when both paths name one and the same file. A symbolic link is a file
// of its own here, never the file it points to.
bool SameFile(const QString& a, const QString& b);

// Gives `to` the permissions of `from`, where the system keeps them per file.
void CopyPermissions(const QString& from, const QString& to);

// True when files can be created in `folder`.
bool CanWriteFolder(const QString& folder);

// Makes a rename into the folder that holds `file` durable, where the system
// needs a step of its own for it; a folder that cannot be opened is left alone.
void SyncFolderOf(const QString& file);

}  // namespace zelq

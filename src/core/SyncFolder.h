#pragma once
// Making a rename durable: after a file is renamed into place, its folder is
// synced too, or a power cut could bring the old name back.

#include <QString>

namespace zelq {

// Syncs the folder that holds `file`; a folder that cannot be opened is left
// alone (the rename itself has happened).
void SyncFolderOf(const QString& file);

}  // namespace zelq

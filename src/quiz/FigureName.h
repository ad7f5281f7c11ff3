#pragma once
// Where a question's figure lies. The name comes from the database, so it may
// name subfolders ("\" or "/") but never reach outside the figure folder.

#include <QString>
#include <optional>

namespace zelq {

// The path of the figure `name` in `folder`, "\" read as "/", when it stays
// inside the folder, also through links on the volume; nothing for an empty
// name, an absolute one, or one that leads out.
std::optional<QString> FigurePathIn(const QString& folder, const QString& name);

}  // namespace zelq

#pragma once
// The database password of a file in the Jet (Access) format, as the format
// keeps it in the file's first page. The conversion takes a file only with
// the password the program opens its questions with, as the engine that
// wrote it would.

#include <QString>

namespace zelq {

// The password kept in the Jet file at `path` ("" when it has none).
// Throws AppError when the first page cannot be read.
QString JetFilePassword(const QString& path);

// Throws AppError 3031 "Not a valid password." when the Jet file at `path`
// is kept with a password other than `password`; one without a password
// opens with any, as the engine opened it.
void RequireJetPassword(const QString& path, const QString& password);

}  // namespace zelq

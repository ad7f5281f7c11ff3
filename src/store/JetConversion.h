#pragma once
// The one-time conversion of a question file in the Jet (Access) format into
// this program's own database, in place.

#include <QString>

#include "store/JetReader.h"

namespace zelq {

struct JetConversion {
  int rowsRead = 0;
  int rowsWritten = 0;
  QString keptAs;  // where the original file now lies
};

// The name the original is kept under: "S3_ZELQ.jet.mdb" beside
// "S3_ZELQ.mdb" for attempt 1, then "S3_ZELQ.jet-2.mdb", "S3_ZELQ.jet-3.mdb"...
QString KeptJetName(const QString& path, int attempt);

// Writes `rows` into a new database `out` (which must not exist), keyed with
// `password`, and reads it back: the number of rows written, once they are
// all there under the same keys. Throws AppError and removes `out` otherwise.
int WriteVerifiedDatabase(const QString& out, const QString& password,
                          const std::vector<QuestionValues>& rows,
                          const std::function<void(int written)>& onRows = {});

// Converts the Jet file at `path`: the new database is written beside it
// under a temporary name and checked, the original is kept under a free
// KeptJetName (never overwriting a file), and only then the new file is
// renamed over `path`. That rename is the one step that changes what `path`
// holds, so a crash at any moment leaves the untouched original or the
// finished conversion. A file kept with another password than `password` is
// refused untouched, as the engine would refuse it. `progress` counts every row twice: read, then
// written. Throws AppError; `path` is then unchanged and no temporary file is
// left.
JetConversion ConvertJetFile(const QString& path, const QString& password,
                             const RowProgress& progress = {});

}  // namespace zelq

/*
 * Turns parsed question rows into table values and writes them into a new keyed database file.
 * ValuesOf maps each row, then CreateQuestionDatabase writes them all. An existing file is removed
 * first. An AppError removes the partial file and is reported through `error`, never thrown
 * further.
 */
#include <QFile>

#include "core/ErrorReport.h"
#include "dbbuild/QuestionSource.h"
#include "store/QuestionTable.h"

namespace zelq {

namespace {

// An absent optional becomes a null QVariant, so a column left out of the source is stored as
// Null.
QVariant Text(const std::optional<QString>& text) { return text ? QVariant(*text) : QVariant(); }
QVariant Number(const std::optional<int>& number) {
  return number ? QVariant(*number) : QVariant();
}

QuestionValues ValuesOf(const QuestionRow& row) {
  QuestionValues values{QVariant(row.no),  Text(row.genre),   Text(row.kai),
                        Text(row.mondai),  Text(row.jpg),     Text(row.kaisetsu),
                        Number(row.kaito), Number(row.kaito2)};
  // The ten histories fill consecutive columns from kHistoryColumnFirst, starting with rireki[0].
  for (int i = 0; i < 10; ++i) values[kHistoryColumnFirst + i] = Text(row.rireki[i]);
  values[kSeikaiColumn] = row.seikai;
  return values;
}

}  // namespace

bool BuildQuestionDatabase(const QString& path, const QString& password,
                           const std::vector<QuestionRow>& rows, QString* error) {
  if (QFile::exists(path) && !QFile::remove(path)) {
    if (error) *error = path + QStringLiteral(": cannot replace the existing file");
    return false;
  }
  std::vector<QuestionValues> values;
  values.reserve(rows.size());
  for (const QuestionRow& row : rows) values.push_back(ValuesOf(row));
  try {
    CreateQuestionDatabase(path, password, values);
    return true;
  } catch (const AppError& e) {
    QFile::remove(path);  // never leave half a database behind
    if (error) *error = QStringLiteral("%1: %2").arg(path, e.description);
    return false;
  }
}

}  // namespace zelq

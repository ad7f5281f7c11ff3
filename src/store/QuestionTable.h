#pragma once
// The question table tblMain as this program creates it, and the one writer
// of new question databases (the database builder and the Jet conversion).

#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <vector>

#include "core/ErrorReport.h"

namespace zelq {

// Column names in the order the table is created: the program reads the
// answer history at positions 8 (oldest) to 17 (newest) and [正解] at 18.
inline constexpr int kQuestionColumnCount = 19;
const std::array<QString, kQuestionColumnCount>& QuestionColumnNames();

inline constexpr int kNoColumn = 0;
inline constexpr int kGenreColumn = 1;
inline constexpr int kQuestionColumn = 3;
inline constexpr int kFigureColumn = 4;
inline constexpr int kExplanationColumn = 5;
inline constexpr int kAnswerColumn = 6;
inline constexpr int kAnswer2Column = 7;
inline constexpr int kHistoryColumnFirst = 8;
inline constexpr int kHistorySlots = 10;
inline constexpr int kSeikaiColumn = 18;  // [正解], "seikai": answered right once

// The values of [正解]: answered right once, or not yet.
inline const QString kSeikaiOn = QStringLiteral("ON");
inline const QString kSeikaiOff = QStringLiteral("OFF");

// The name of the column at `column` in the order above.
inline const QString& ColumnName(int column) { return QuestionColumnNames()[column]; }

// The answer history's column of `slot`, 0 (oldest) to 9 (newest).
inline const QString& HistoryColumn(int slot) { return ColumnName(kHistoryColumnFirst + slot); }

// The statement that creates tblMain.
extern const char* const kCreateTableSql;

class Database;

// Throws AppError unless the database holds tblMain with every column above
// (found by name, in any order).
void RequireQuestionTable(Database& db);

// A table made before genre codes and marks compared without regard to case
// ("k1" is K1, "off" is OFF, as in the Jet engine) is rebuilt so that they
// do, keeping every column and row. A table without the indexes that serve
// the question set statements gets them. A file that cannot be written stays
// as it is.
void UpgradeQuestionTable(Database& db);

// The failures of a question file without the table or one of its columns.
AppError NoQuestionTable();
AppError NoQuestionColumn(const QString& name);

// One row's values in column order; a null QVariant is Null. [正解] Null is
// written as "OFF", the column's default.
using QuestionValues = std::array<QVariant, kQuestionColumnCount>;

// Creates the database file `path` (which must not exist yet), keyed with
// `password`, holding tblMain with `rows`, written in one transaction and
// synced. `onRows` hears now and then how many rows are written. Throws
// AppError with the engine's error; the caller removes the file then.
void CreateQuestionDatabase(const QString& path, const QString& password,
                            const std::vector<QuestionValues>& rows,
                            const std::function<void(int written)>& onRows = {});

}  // namespace zelq

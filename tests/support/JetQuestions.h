#pragma once
// Question files in the Jet (Access) format for the conversion tests, with
// the values the conversion must carry over.

#include <QString>
#include <vector>

#include "store/QuestionTable.h"
#include "store/dbMod.h"
#include "support/jet/DemoQuestions.h"

namespace zelq::test {

// The rows the conversion must produce from `table` (DemoQuestionTable, or
// with its columns in another order): NO, texts and numbers as they were,
// [正解] Null as "OFF".
std::vector<QuestionValues> ExpectedValues(const jet::Table& table);

// Writes `tables` as a Jet file at `path`, with the program's database
// password (or `password`) set in the file. Fails the current test on error.
void WriteJet(const QString& path, jet::Version version, const std::vector<jet::Table>& tables,
              const QString& password = DatabasePassword());

// Every row of tblMain of the question database at `path`, in number order,
// with the columns of QuestionColumnNames().
std::vector<QuestionValues> StoredValues(const QString& path);

}  // namespace zelq::test

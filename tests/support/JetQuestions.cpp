/*
 * Works out the rows a Jet file's conversion should produce and reads back the rows a question
 * database holds, both as QuestionValues in [NO] order. Both pass every value through Normalised
 * so that the two vectors can be compared directly.
 */
#include "support/JetQuestions.h"

#include <gtest/gtest.h>

#include "store/Database.h"
#include "store/dbMod.h"

namespace zelq::test {
namespace {

// A Null of any type becomes an invalid QVariant and an int becomes a qlonglong, so the same
// number compares equal however each side holds it.
QVariant Normalised(const QVariant& value) {
  if (value.isNull()) return {};
  if (value.typeId() == QMetaType::Int) return qlonglong(value.toInt());
  return value;
}

}  // namespace

std::vector<QuestionValues> ExpectedValues(const jet::Table& table) {
  const auto& names = QuestionColumnNames();
  std::vector<QuestionValues> rows;
  for (const auto& source : table.rows) {
    QuestionValues values;
    for (size_t c = 0; c < table.columns.size(); ++c) {
      // Columns are matched by name, so the Jet column order does not matter; names not in the
      // list are dropped, and list columns absent from the table stay invalid.
      const auto at = std::find(names.begin(), names.end(), table.columns[c].name);
      if (at != names.end()) values[at - names.begin()] = Normalised(source[c]);
    }
    if (values[kSeikaiColumn].isNull()) values[kSeikaiColumn] = QStringLiteral("OFF");
    rows.push_back(values);
  }
  // Sorted by [NO] to match the ORDER BY [NO] of StoredValues.
  std::sort(rows.begin(), rows.end(), [](const QuestionValues& a, const QuestionValues& b) {
    return a[kNoColumn].toLongLong() < b[kNoColumn].toLongLong();
  });
  return rows;
}

void WriteJet(const QString& path, jet::Version version, const std::vector<jet::Table>& tables,
              const QString& password) {
  jet::Options options;
  options.version = version;
  options.password = password;
  ASSERT_TRUE(jet::WriteJetFile(path, options, tables)) << path.toStdString();
}

std::vector<QuestionValues> StoredValues(const QString& path) {
  const auto db = Database::Open(path, DatabasePassword());
  const auto rst = db->OpenRecordset(QStringLiteral("SELECT * FROM tblMain ORDER BY [NO]"));
  std::vector<QuestionValues> rows;
  for (; !rst->Eof(); rst->MoveNext()) {
    QuestionValues values;
    for (int i = 0; i < kQuestionColumnCount; ++i) {
      // Read by column name, so the positions follow QuestionColumnNames and not the table layout.
      values[i] = Normalised(rst->Field(QuestionColumnNames()[i]));
    }
    rows.push_back(values);
  }
  return rows;
}

}  // namespace zelq::test

#pragma once
// Shared set-up of the store tests: a real question database in a temporary
// folder, opened into an AppState, with a recording Ui.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "core/AppState.h"
#include "core/ErrorReport.h"
#include "store/Database.h"
#include "store/dbMod.h"
#include "support/Fixture.h"
#include "support/RecordingUi.h"

namespace zelq::test {

class StoreTest : public ::testing::Test {
 protected:
  // Builds the database from `rows` and opens it into `s`.
  void Open(const std::vector<QuestionRow>& rows) {
    ASSERT_TRUE(dir.isValid());
    path = MakeDatabase(dir.path(), rows);
    ASSERT_TRUE(Open_DB(s, ui, path, DatabasePassword()));
  }

  // The [NO] of every row from the current one to the end.
  static std::vector<int> Walk(Recordset& rst) {
    std::vector<int> numbers;
    for (; !rst.Eof(); rst.MoveNext()) numbers.push_back(rst.Field(QStringLiteral("NO")).toInt());
    return numbers;
  }

  // Values as a second connection reads them from the file: one column of
  // the rows that `where` selects, in number order.
  std::vector<QVariant> OnDisk(int position, const QString& where = QStringLiteral("1")) const {
    auto db = Database::Open(path, DatabasePassword());
    auto rst = db->OpenRecordset(
        QStringLiteral("SELECT * FROM tblMain WHERE %1 ORDER BY [NO]").arg(where));
    std::vector<QVariant> values;
    for (; !rst->Eof(); rst->MoveNext()) values.push_back(rst->Field(position));
    return values;
  }
  QVariant OnDisk(int no, int position) const {
    const std::vector<QVariant> values = OnDisk(position, QStringLiteral("[NO] = %1").arg(no));
    return values.empty() ? QVariant(QStringLiteral("(no row)")) : values.front();
  }
  // Positions 8..17 of one row, oldest first.
  std::vector<QVariant> HistoryOnDisk(int no) const {
    auto db = Database::Open(path, DatabasePassword());
    auto rst = db->OpenRecordset(QStringLiteral("SELECT * FROM tblMain WHERE [NO] = %1").arg(no));
    std::vector<QVariant> marks;
    for (int i = 8; i <= 17; ++i) marks.push_back(rst->Field(i));
    return marks;
  }

  QTemporaryDir dir;
  QString path;
  RecordingUi ui;
  AppState s;
};

inline constexpr int kSeikai = 18;  // position of [正解]

// Expects exactly one standard error report from `source` whose text starts
// with `start`.
inline void ExpectOneReport(const RecordingUi& ui, const QString& source, const QString& start) {
  ASSERT_EQ(ui.shown.size(), 1u) << ui.Lines().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(ui.shown[0].title, QStringLiteral("国家試験問題 Error - ") + source);
  EXPECT_TRUE(ui.shown[0].text.startsWith(start)) << ui.shown[0].text.toStdString();
  EXPECT_EQ(ui.shown[0].icon, MsgIcon::Critical);
}

}  // namespace zelq::test

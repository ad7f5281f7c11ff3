#pragma once
// Shared set-up of the store tests: a real question database in a temporary
// folder, opened into an AppState, with a recording Ui.

#include "core/AppState.h"
#include "store/Database.h"
#include "store/dbMod.h"
#include "support/Fixture.h"
#include "support/RecordingUi.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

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

  // One row as a second connection reads it from the file.
  QVariant OnDisk(int no, int position) const {
    auto db = Database::Open(path, DatabasePassword());
    auto rst = db->OpenRecordset(QStringLiteral("SELECT * FROM tblMain WHERE [NO] = %1").arg(no));
    return rst->Field(position);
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

/*
 * Builds question rows and question database files for tests. Question fills one row with
 * generated question and explanation texts, Questions repeats it for consecutive numbers, and
 * MakeDatabase writes the rows under a fixed file name in the given folder.
 */
#include "support/Fixture.h"

#include <gtest/gtest.h>

#include "store/dbMod.h"

namespace zelq::test {

QuestionRow Question(int no, const QString& genre, const QString& kai, int kaito) {
  QuestionRow row;
  row.no = no;
  if (!genre.isNull()) row.genre = genre;  // a null QString leaves the genre Null
  if (!kai.isNull()) row.kai = kai;
  row.mondai = QStringLiteral("問題 %1").arg(no);
  row.kaisetsu = QStringLiteral("%1 解説").arg(no);
  row.kaito = kaito;
  return row;
}

std::vector<QuestionRow> Questions(int firstNo, int count, const QString& genre,
                                   const QString& kai) {
  std::vector<QuestionRow> rows;
  for (int i = 0; i < count; ++i) rows.push_back(Question(firstNo + i, genre, kai));
  return rows;
}

QString MakeDatabase(const QString& dir, const std::vector<QuestionRow>& rows,
                     const QString& password) {
  const QString path = dir + QStringLiteral("/S3_ZELQ.mdb");
  QString error;
  // An empty password means the program's own database password.
  if (!BuildQuestionDatabase(path, password.isEmpty() ? DatabasePassword() : password, rows,
                             &error)) {
    // ADD_FAILURE marks the test failed without stopping it, so the path is returned even when no
    // file was built.
    ADD_FAILURE() << "cannot build the test database: " << error.toStdString();
  }
  return path;
}

}  // namespace zelq::test

#pragma once
// Real SQLCipher question databases for tests, built in temporary folders.

#include <QString>
#include <vector>

#include "dbbuild/QuestionSource.h"

namespace zelq::test {

// A question with the given number, genre code and examination ("問題 <no>",
// "<no> 解説", answer `kaito`); a null genre or examination stays Null.
QuestionRow Question(int no, const QString& genre, const QString& kai, int kaito = 1);

// `count` questions numbered from `firstNo` in one genre and examination.
std::vector<QuestionRow> Questions(int firstNo, int count, const QString& genre,
                                   const QString& kai);

// Writes "S3_ZELQ.mdb" into `dir` with the program's password (or the one
// given) and returns its path. Fails the current test on error.
QString MakeDatabase(const QString& dir, const std::vector<QuestionRow>& rows,
                     const QString& password = QString());

}  // namespace zelq::test

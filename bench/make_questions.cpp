// zelq_bench_make_questions N OUT.mdb: writes a question database of N
// questions of realistic size (bench/BenchData.h), keyed with the program's
// database password, for the start-up benchmark's large program folder.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchData.h"
#include "dbbuild/QuestionSource.h"
#include "store/dbMod.h"

int main(int argc, char** argv) {
  char* end = nullptr;
  const long count = argc == 3 ? std::strtol(argv[1], &end, 10) : 0;
  if (argc != 3 || *end != '\0' || count < 0 || count > 10'000'000) {
    std::fprintf(stderr, "usage: zelq_bench_make_questions N OUT.mdb\n");
    return 2;
  }
  const QString out = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
  QDir().mkpath(QFileInfo(out).absolutePath());

  std::vector<zelq::QuestionRow> rows;
  rows.reserve(static_cast<size_t>(count));
  for (int no = 1; no <= count; ++no) rows.push_back(zelq::bench::RealisticQuestion(no));

  // Built beside the target and renamed over it: an interrupted build never
  // leaves a half-written file under the final name.
  const QString temporary = out + QStringLiteral(".tmp");
  QFile::remove(temporary);
  QString error;
  if (!zelq::BuildQuestionDatabase(temporary, zelq::DatabasePassword(), rows, &error)) {
    QFile::remove(temporary);
    std::fprintf(stderr, "zelq_bench_make_questions: %s\n", qPrintable(error));
    return 1;
  }
  QFile::remove(out);
  if (!QFile::rename(temporary, out)) {
    std::fprintf(stderr, "zelq_bench_make_questions: cannot rename %s to %s\n",
                 qPrintable(temporary), qPrintable(out));
    return 1;
  }
  std::printf("zelq_bench_make_questions: %ld questions in %s\n", count, qPrintable(out));
  return 0;
}

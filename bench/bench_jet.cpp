// zelq_bench_jet: converting a question file in the Jet format, 2,100
// questions of realistic size, against writing the same rows into a new
// database (the part of the conversion that every build of the question
// database does too), measured in the same run.
//
// BM_ReadJet          read every row of tblMain through the mdbtools library
// BM_WriteDatabase    the reference: write the rows into a new keyed database
// BM_ConvertJet       the whole conversion in place: read, write, check,
//                     keep the original, rename

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BenchData.h"
#include "store/JetConversion.h"
#include "store/dbMod.h"
#include "support/jet/DemoQuestions.h"

namespace zelq {
namespace {

constexpr int kQuestions = 2100;

QVariant Text(const std::optional<QString>& text) { return text ? QVariant(*text) : QVariant(); }

jet::Table RealisticTable() {
  jet::Table table = jet::DemoQuestionTable(8);  // its columns, in the original order
  table.rows.clear();
  for (int no = 1; no <= kQuestions; ++no) {
    const QuestionRow q = bench::RealisticQuestion(no);
    std::vector<QVariant> row = {q.no,       Text(q.genre),    Text(q.kai), Text(q.mondai),
                                 QVariant(), Text(q.kaisetsu), *q.kaito,    QVariant()};
    for (int slot = 0; slot < 10; ++slot)
      row.push_back(slot > 6 ? QVariant(QStringLiteral("○")) : QVariant());
    row.push_back(QStringLiteral("OFF"));
    table.rows.push_back(row);
  }
  return table;
}

struct Files {
  Files() {
    jet::Options options;
    options.password = DatabasePassword();
    jetBytes = jet::WriteJetFile(options, {RealisticTable()});
    jetPath = dir.filePath(QStringLiteral("source.mdb"));
    Put(jetPath);
  }
  void Put(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(jetBytes) != jetBytes.size())
      qFatal("write");
  }
  QTemporaryDir dir{QDir::currentPath() + QStringLiteral("/zelq_bench_XXXXXX")};
  QByteArray jetBytes;
  QString jetPath;
};

const Files& Shared() {
  static const Files files;
  return files;
}

void BM_ReadJet(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadJetQuestions(Shared().jetPath));
}
BENCHMARK(BM_ReadJet)->Unit(benchmark::kMillisecond);

void BM_WriteDatabase(benchmark::State& state) {
  const std::vector<QuestionValues> rows = ReadJetQuestions(Shared().jetPath);
  const QString out = Shared().dir.filePath(QStringLiteral("written.mdb"));
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(out);
    state.ResumeTiming();
    CreateQuestionDatabase(out, DatabasePassword(), rows);
  }
}
BENCHMARK(BM_WriteDatabase)->Unit(benchmark::kMillisecond);

void BM_ConvertJet(benchmark::State& state) {
  const QString folder = Shared().dir.filePath(QStringLiteral("program"));
  const QString path = folder + QStringLiteral("/S3_ZELQ.mdb");
  for (auto _ : state) {
    state.PauseTiming();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    Shared().Put(path);
    state.ResumeTiming();
    benchmark::DoNotOptimize(ConvertJetFile(path, DatabasePassword()));
  }
}
BENCHMARK(BM_ConvertJet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelq

BENCHMARK_MAIN();

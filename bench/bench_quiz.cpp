// zelq_bench_quiz: judging one answer on the quiz screen, from the click on
// "判定" to the repainted window, database writes included, over a set of
// 2,100 questions (examination mode, so the drill runs through every block).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "BenchData.h"
#include "app/InstanceLock.h"
#include "app/MainMod.h"
#include "core/Random.h"
#include "core/ScreenNav.h"
#include "core/Services.h"
#include "pictures/QuizPictures.h"
#include "platform/ApiMod.h"
#include "quiz/frmMondai.h"
#include "store/dbMod.h"
#include "widgets/WindowKit.h"

namespace zelq {
namespace {

// ApiMod with no effect: the CD volume check returns an empty string and Helpfile does nothing.
struct NoPlatform : ApiMod {
  QString cdVolumeChk(const QString&) override { return {}; }
  void Helpfile(const QString&) override {}
};

// Screen navigation with no effect: Show returns false for every screen, and the judgement and
// end-of-program calls do nothing.
struct NoScreens : ScreenNav {
  bool Show(Screen) override { return false; }
  void ShowJudgement(int) override {}
  void EndProgram() override {}
};

constexpr int kQuestions = 2100;

// A program folder with 2,100 questions of examination 35, common part.
struct QuizProgram {
  // lock is declared after dir, so dir already exists when dir.path() is passed to it. Every row
  // is put in genre K1 and examination 35, so that one examination holds all 2,100 questions.
  QuizProgram() : lock(dir.path()) {
    std::vector<QuestionRow> rows;
    for (int no = 1; no <= kQuestions; ++no) {
      QuestionRow row = bench::RealisticQuestion(no);
      row.genre = QStringLiteral("K1");
      row.kai = QStringLiteral("35");
      rows.push_back(row);
    }
    QString error;
    if (!BuildQuestionDatabase(dir.filePath("S3_ZELQ.mdb"), DatabasePassword(), rows, &error))
      qFatal("%s", qPrintable(error));
    QDir(dir.path()).mkpath(QStringLiteral("jpg"));
    for (const auto& [name, image] : pictures::QuizPictures())
      image.save(dir.filePath(QStringLiteral("jpg/") + name));
    // Any start result other than ShowMenu ends the benchmark. The drill modes are set only after
    // Main has run on the same AppState.
    if (Main(s, sv, lock, dir.path()) != StartResult::ShowMenu) qFatal("start-up failed");
    s.JanruMode = DrillMode::ByExamination;
    s.ZuhanMode = FigureMode::WithoutFigures;
  }
  ~QuizProgram() { Close_DB(s, ui); }

  // MakeRst builds the question set before frmShow opens the form on it.
  frmMondai* StartDrill() {
    MakeRst(s, ui);
    return frmMondai::frmShow(s, sv, nav);
  }

  QTemporaryDir dir{QDir::currentPath() + QStringLiteral("/zelq_bench_XXXXXX")};
  AppState s;
  bench::CountingUi ui;
  NoPlatform api;
  Random rnd;
  // ui, api and rnd are declared above sv, so they are constructed before it.
  Services sv{ui, api, rnd};
  NoScreens nav;
  InstanceLock lock;
};

QPushButton* Button(QWidget* form, const char* name) {
  return form->findChild<QPushButton*>(QLatin1String(name));
}

void BM_JudgeOneAnswer(benchmark::State& state) {
  QuizProgram program;
  // QPointer turns null when the form is deleted, which is how a finished drill is noticed and
  // restarted.
  QPointer<frmMondai> form = program.StartDrill();
  std::vector<double> times;  // every judgement's wall time, for the percentiles
  QElapsedTimer clock;
  for (auto _ : state) {
    state.PauseTiming();
    if (!form) form = program.StartDrill();
    // The button is clicked until it reads 判定 again. Sending the posted DeferredDelete events
    // deletes a closed form at once, so form turns null.
    while (form && Button(form, "cmdHantei")->text() != QStringLiteral("判定")) {
      Button(form, "cmdHantei")->click();  // next question, next block or back
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      if (!form) form = program.StartDrill();
    }
    // The answer is chosen outside the timing; only the judging click and the repaint are
    // measured.
    Button(form, "cmdSelect2")->click();
    state.ResumeTiming();
    clock.start();
    Button(form, "cmdHantei")->click();
    form->repaint();
    times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  // The index is p*(n-1), truncated: with 101 times, p=0.99 gives index 99.
  const auto percentile = [&](double p) {
    return times.empty() ? 0.0 : times[static_cast<size_t>(p * double(times.size() - 1))];
  };
  state.counters["p50_ms"] = percentile(0.50);
  state.counters["p99_ms"] = percentile(0.99);
  state.counters["max_ms"] = times.empty() ? 0.0 : times.back();
  // Any message box counts as a failed run.
  if (program.ui.shown) state.SkipWithError(qPrintable(program.ui.last));
  delete form;
}
BENCHMARK(BM_JudgeOneAnswer)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace zelq

int main(int argc, char** argv) {
  // This is set before QApplication is built, so no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zelq::ApplyProgramFont();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

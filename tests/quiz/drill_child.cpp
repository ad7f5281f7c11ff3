// zelq_drill_child <program folder> <drill|inside-answer>: a started program
// that drills on its own, for the kill tests.
//
//   drill          reviews every question over and over, choosing 1; prints
//                  "J <no> <mark>" once a judgement has returned and, after
//                  every fifth, writes the settings file with its serial in
//                  the newest block score and prints "W <serial>".
//   inside-answer  judges the first question right and kills itself between
//                  the database writes of that one answer.

#include <sqlcipher/sqlite3.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "app/InstanceLock.h"
#include "app/MainMod.h"
#include "core/AppFile.h"
#include "core/Random.h"
#include "quiz/MondaiLogic.h"
#include "store/Database.h"
#include "store/dbMod.h"
#include "support/FakeApiMod.h"
#include "support/RecordingNav.h"

namespace {

class SilentUi : public zelq::Ui {
 public:
  void MsgBox(const QString& text, const QString& title, zelq::MsgIcon) override {
    std::fprintf(stderr, "%s|%s\n", qPrintable(title), qPrintable(text));
  }
  bool AskYesNo(const QString&, const QString&) override { return false; }
};

int updates = 0;
void KillAtSecondUpdate(void*, int, const char*, const char*, sqlite3_int64) {
  if (++updates == 2) std::raise(SIGKILL);
}

int Drill(zelq::AppState& s, zelq::MondaiLogic& m) {
  const zelq::TwipPos at{0, 0};
  for (int judged = 0;;) {
    if (m.View().cmdHantei != zelq::kHanteiJudge) {
      m.cmdHantei_Click(at);
      continue;
    }
    const int no = s.Rst->Field(QStringLiteral("NO")).toInt();
    const int slot = m.SlotNo - 1;
    m.cmdSelect_Click(0);
    m.cmdHantei_Click(at);
    std::printf("J %d %s\n", no, qPrintable(m.View().cmdResult[slot]));
    std::fflush(stdout);
    if (++judged % 5 == 0) {
      s.JikeiScore.back() = static_cast<int16_t>(judged / 5);
      SilentUi ui;
      zelq::WriteAppFile(s, ui);
      std::printf("W %d\n", judged / 5);
      std::fflush(stdout);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  zelq::AppState s;
  SilentUi ui;
  zelq::test::FakeApiMod api;
  zelq::Random rnd;
  zelq::Services sv{ui, api, rnd};
  zelq::InstanceLock lock(folder + QStringLiteral("/run"));
  if (zelq::Main(s, sv, lock, folder) != zelq::StartResult::ShowMenu) return 3;
  s.SeqMode = zelq::ReviewMode::Sequential;
  zelq::MakeRst(s, ui);
  zelq::test::RecordingNav nav(s, sv);
  zelq::MondaiLogic m(s, sv, nav);
  m.frmShow();
  if (std::strcmp(argv[2], "inside-answer") == 0) {
    sqlite3_update_hook(s.Db->handle(), &KillAtSecondUpdate, nullptr);
    m.cmdSelect_Click(0);
    m.cmdHantei_Click({0, 0});
    return 4;  // not reached: the second write kills the process
  }
  return Drill(s, m);
}

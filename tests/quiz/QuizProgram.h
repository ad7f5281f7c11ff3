#pragma once
// A started program with a question set and the quiz screen's logic over it,
// and a driver that answers whole drills through the handlers.

#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <ostream>
#include <vector>

#include "quiz/MondaiLogic.h"
#include "store/Database.h"
#include "store/dbMod.h"
#include "support/ProgramFolder.h"

namespace zelq::test {

enum class Mode {
  Genre,        // genre mode over K1, the first-run choice
  Examination,  // examination mode: the common part of examination 35
  Review,       // sequential review of the whole table
};

inline const TwipPos kAt{1234.5, 677.5};  // stored as 1234, 678

struct QuizProgram {
  QuizProgram(const std::vector<QuestionRow>& rows, Mode mode) : pf(rows) {
    Start(mode);
    EXPECT_EQ(s.RstCount, static_cast<int16_t>(rows.size()));
  }

  // A program started on the question file that `place` writes as
  // "S3_ZELQ.mdb" into its folder.
  QuizProgram(const std::function<void(const QString& path)>& place, Mode mode) : pf({}, false) {
    place(pf.Path(QStringLiteral("S3_ZELQ.mdb")));
    Start(mode);
  }

  void Start(Mode mode) {
    EXPECT_EQ(pf.Start(), StartResult::ShowMenu);
    QDir(pf.dir.path()).mkpath(QStringLiteral("jpg"));
    AddPicture("e.jpg");
    s.MSyuMode = AnsweredFilter::AskAll;
    s.JanruMode = mode == Mode::Examination ? DrillMode::ByExamination : DrillMode::ByGenre;
    s.NenjiSyu = ExamPart::Common;
    s.NenjiIdx = 6;
    s.SeqMode = mode == Mode::Review ? ReviewMode::Sequential : ReviewMode::Off;
    MakeRst(s, pf.ui);
  }

  void AddPicture(const char* name) { pf.Write(QStringLiteral("jpg/") + name, "jpeg"); }
  QString Picture(const char* name) const { return s.JpgPath + QLatin1String(name); }

  // The question number of the current record of the set.
  int CurrentNo() const { return s.Rst->Field(QStringLiteral("NO")).toInt(); }

  // Chooses `choice` (1..5) and judges.
  MondaiAfter Answer(int choice) {
    m.cmdSelect_Click(choice - 1);
    return m.cmdHantei_Click(kAt);
  }

  // One column of every row as a second connection reads it from the file.
  std::vector<QVariant> OnDisk(const QString& column) const {
    auto db = Database::Open(pf.Path(QStringLiteral("S3_ZELQ.mdb")), DatabasePassword());
    auto rst = db->OpenRecordset(QStringLiteral("SELECT * FROM tblMain ORDER BY [NO]"));
    std::vector<QVariant> values;
    for (; !rst->Eof(); rst->MoveNext()) values.push_back(rst->Field(column));
    return values;
  }

  ProgramFolder pf;
  AppState& s = pf.state;
  RecordingUi& ui = pf.ui;
  MondaiLogic m{pf.state, pf.services, pf.nav};
};

// A question as it was presented: block, slot and question number.
struct Presented {
  int block = 0;
  int slot = 0;
  int no = 0;
  bool operator==(const Presented&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Presented& p) {
  return os << "{block " << p.block << ", slot " << p.slot << ", no " << p.no << "}";
}

// The choice for question `no`.
using Chooser = std::function<int(int no)>;
inline int AlwaysFirst(int) { return 1; }

// Drives the drill from its first question: every waiting question gets
// its choice and is judged, and the judge button is pressed on until it
// closes the screen or `limit` questions have been presented.
inline std::vector<Presented> RunDrill(QuizProgram& p, const Chooser& choose = AlwaysFirst,
                                       int limit = 1000) {
  std::vector<Presented> presented;
  MondaiLogic& m = p.m;
  while (static_cast<int>(presented.size()) < limit) {
    EXPECT_EQ(m.View().cmdHantei, HanteiCaption(m.State()));
    if (m.State() == DrillState::Waiting) {
      const int no = m.View().txtMondai.section(QLatin1Char(' '), 1, 1).toInt();
      presented.push_back({m.BlockNo, m.SlotNo, no});
      p.Answer(choose(no));
    } else if (m.cmdHantei_Click(kAt) == MondaiAfter::Close) {
      break;
    } else if (m.State() != DrillState::Waiting) {
      ADD_FAILURE() << "no question waits after pressing the judge button";
      break;
    }
  }
  return presented;
}

}  // namespace zelq::test

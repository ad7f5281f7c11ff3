#pragma once
// Shared by the options tests: questions with correct marks and the marks as
// a second connection reads them from the file, stored options, and texts.

#include <QStringList>
#include <array>
#include <tuple>
#include <vector>

#include "store/Database.h"
#include "store/dbMod.h"
#include "support/ProgramFolder.h"

namespace zelq::test {

inline const QString kClearQuestion =
    QStringLiteral("メッセージ|不出題問題をすべてクリアします。\r\nよろしいですか？");
inline const QString kNoQuestions =
    QStringLiteral("メッセージ|出題する問題がありません。\r\nオプションで選択してください。");

inline constexpr GenreFlag Y = GenreFlag::Chosen, N = GenreFlag::Off;
inline constexpr std::array<GenreFlag, kGenreCount> kSomeGenres = {Y, N, Y, N, N, N, N,
                                                                   Y, N, N, N, N, Y};

// Examination mode with a choice other than the first run's in every field.
inline void StoreExaminationOptions(AppState& s) {
  s.JanruMode = DrillMode::ByExamination;
  s.JSyuFlag = kSomeGenres;
  s.MSyuMode = AnsweredFilter::AskAll;
  s.NenjiSyu = ExamPart::Ot;
  s.NenjiIdx = 2;
  s.ZuhanMode = FigureMode::WithoutFigures;
}

// The six option fields that the options screen edits.
inline auto OptionFields(const AppState& s) {
  return std::tuple(s.JanruMode, s.JSyuFlag, s.MSyuMode, s.NenjiSyu, s.NenjiIdx, s.ZuhanMode);
}

// Ten K1 questions of examination 35, of which 3 and 7 are marked correct,
// and five P1 questions (11 to 15) of examination 29.
inline std::vector<QuestionRow> MarkedQuestions() {
  auto rows = Questions(1, 10, QStringLiteral("K1"), QStringLiteral("35"));
  rows[2].seikai = rows[6].seikai = QStringLiteral("ON");
  for (auto& r : Questions(11, 5, QStringLiteral("P1"), QStringLiteral("29"))) rows.push_back(r);
  return rows;
}

// [正解] of every question, in number order.
inline QStringList MarksOnDisk(const ProgramFolder& pf) {
  auto db = Database::Open(pf.Path(QStringLiteral("S3_ZELQ.mdb")), DatabasePassword());
  auto rst = db->OpenRecordset(QStringLiteral("SELECT * FROM tblMain ORDER BY [NO]"));
  QStringList marks;
  for (; !rst->Eof(); rst->MoveNext()) marks << rst->Field(QStringLiteral("正解")).toString();
  return marks;
}

// The marks of MarkedQuestions() as built, and after every mark was cleared.
inline QStringList BuiltMarks() {
  QStringList marks(15, QStringLiteral("OFF"));
  marks[2] = marks[6] = QStringLiteral("ON");
  return marks;
}
inline QStringList ClearedMarks() { return QStringList(15, QStringLiteral("OFF")); }

}  // namespace zelq::test

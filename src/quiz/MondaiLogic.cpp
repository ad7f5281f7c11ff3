#include "quiz/MondaiLogic.h"

#include <QFileInfo>

#include "core/ErrorReport.h"
#include "core/Numeric.h"
#include "core/Random.h"
#include "core/Ui.h"
#include "platform/ApiMod.h"
#include "quiz/Score.h"

namespace zelq {
namespace {

const QString kFrmShow = QStringLiteral("frmMondai.frmShow");
const QString kNextMondai = QStringLiteral("frmMondai.NextMondai");
const QString kNextRecSet = QStringLiteral("frmMondai.NextRecSet");
const QString kHantei = QStringLiteral("frmMondai.cmdHantei_Click");
const QString kKotaeawase = QStringLiteral("frmMondai.Kotaeawase");
const QString kJanruToI = QStringLiteral("frmMondai.JanruToI");
const QString kUnload = QStringLiteral("frmMondai.Form_Unload");

const QString kChooseAnswer = QStringLiteral("答えを選択してください。");
const QString kPickError = QStringLiteral("エラー : frmMondai.NextRecSet");
const QString kHelpPage = QStringLiteral("menu2.htm");
const std::array<QString, kChoices> kDigits = {QStringLiteral("１"), QStringLiteral("２"),
                                               QStringLiteral("３"), QStringLiteral("４"),
                                               QStringLiteral("５")};

constexpr char kNeutralPicture[] = "e.jpg";
constexpr char kRightPicture[] = "e3.jpg";
constexpr char kWrongPicture[] = "f3.jpg";

constexpr int16_t kNoChoice = -1;
constexpr int kRandomPickMin = 20;  // smaller genre sets are drilled in order

bool IsFile(const QString& path) { return QFileInfo(path).isFile(); }

int16_t AnswerNumber(const QVariant& value) {
  bool ok = false;
  const double number = value.toDouble(&ok);
  if (!ok) throw AppError{kErrTypeMismatch, QStringLiteral("Type mismatch")};
  return ToInt16(number);
}

// Where the line running through `from` ends: at its CR LF, or at a lone LF,
// since the database keeps its texts with LF line ends; else at the end.
qsizetype LineEnd(const QString& text, qsizetype from) {
  const qsizetype lf = text.indexOf(QLatin1Char('\n'), from);
  if (lf < 0) return text.size();
  return lf > from && text[lf - 1] == QLatin1Char('\r') ? lf - 1 : lf;
}

// The explanation's gist: what follows its first blank on that line; the
// whole first line when there is no blank.
QString ExplanationGist(const QString& text) {
  const qsizetype blank = text.indexOf(QLatin1Char(' '));
  const qsizetype from = blank < 0 ? 0 : blank + 1;
  return text.mid(from, LineEnd(text, from) - from);
}

}  // namespace

QString HanteiCaption(DrillState state) {
  switch (state) {
    case DrillState::NotStarted:
      return QString();
    case DrillState::Waiting:
      return kHanteiJudge;
    case DrillState::Judged:
      return kHanteiNext;
    case DrillState::BlockDone:
      return kHanteiNextBlock;
    case DrillState::Over:
      return kHanteiBack;
  }
  return QString();
}

MondaiLogic::MondaiLogic(AppState& s, Services& sv, ScreenNav& nav)
    : s_(s), sv_(sv), nav_(nav), questions_(s) {}

void MondaiLogic::SetState(DrillState state) {
  state_ = state;
  view_.cmdHantei = HanteiCaption(state);
}

QString MondaiLogic::Picture(const char* name) const {
  const QString path = s_.JpgPath + QLatin1String(name);
  return IsFile(path) ? path : QString();
}

void MondaiLogic::frmShow() {
  view_ = MondaiView{};
  SetState(DrillState::NotStarted);
  view_.caption = AppTitle;
  // The first picture is loaded without looking first: a missing one is reported.
  view_.imgHantei = s_.JpgPath + QLatin1String(kNeutralPicture);
  if (!IsFile(view_.imgHantei))
    ReportError(sv_.ui, {kErrFileNotFound, QStringLiteral("File not found")}, kFrmShow);
  SlotNo = 0;
  RecPos = 1;
  const bool genreDrill = s_.JanruMode == DrillMode::ByGenre && s_.SeqMode == ReviewMode::Off;
  if (genreDrill && s_.RstCount >= kRandomPickMin) NextRecSet();
  BlockLayout(s_.RstCount);
  BlockNo = 1;
  RestCnt = s_.RstCount;
  ViewIdx = 0;
  SeikaiSum = 0;
  ClearSlots();
  NextMondai();
}

// A block of fewer than ten questions takes the last slots; its empty
// leading slots count as right answers.
void MondaiLogic::BlockLayout(int16_t r) {
  const int16_t questions = r >= kSlots ? int16_t{kSlots} : r;
  SeikaiCnt = static_cast<int16_t>(kSlots - questions);
  SlotNo = static_cast<int16_t>(kSlots + 1 - questions);
}

void MondaiLogic::ClearSlots() {
  MondaiText.fill(QString());
  ZuhanFile.fill(QString());
  KaisetsuText.fill(QString());
  view_.cmdResult.fill(QString());
}

void MondaiLogic::NextMondai() {
  ZuhanfrmKill();
  if (!SlotInRange()) return;
  Step(sv_.ui, kNextMondai, [&] { RestCnt = AddInt16(RestCnt, -1); });
  const int slot = SlotNo - 1;
  Question question;
  const bool read = Step(sv_.ui, kNextMondai, [&] { question = questions_.Current(); });
  if (read) {
    MondaiText[slot] = question.text;
    ZuhanFile[slot] = question.figure;
    KaisetsuText[slot] = question.explanation;
  }
  SelNo[slot] = kNoChoice;
  view_.txtMondai = MondaiText[slot];
  view_.txtKaito.clear();
  ZuhanSet(slot);
  ViewIdx = static_cast<int16_t>(slot);
  if (const QString neutral = Picture(kNeutralPicture); !neutral.isEmpty())
    view_.imgHantei = neutral;
  view_.mark = JudgedMark::None;
  view_.announcement.clear();
  ShowSelection(kNoChoice);
  SetState(DrillState::Waiting);
  if (read) view_.lblLSeiseki = PastResults(question.history);
}

void MondaiLogic::ShowSelection(int16_t sel) {
  view_.chosen = sel;
  for (int i = 0; i < kChoices; ++i) {
    view_.cmdSelect[i] =
        i + 1 == sel ? QStringLiteral("【") + kDigits[i] + QStringLiteral("】") : kDigits[i];
  }
}

bool MondaiLogic::NextRecSet() {
  bool ranOut = false;
  Step(sv_.ui, kNextRecSet, [&] {
    if (s_.SeqMode == ReviewMode::Sequential) {  // review wraps around and never runs out
      if (!questions_.Next()) questions_.Rewind();
    } else if (s_.RstCount < kRandomPickMin || s_.JanruMode == DrillMode::ByExamination) {
      ranOut = !questions_.Next();
    } else {
      ranOut = RandomPick();
    }
  });
  return ranOut;
}

// Slot k draws one record from the k-th tenth of the set, walking forward.
bool MondaiLogic::RandomPick() {
  const int tenth = s_.RstCount / kSlots;
  const double u = sv_.rnd.Next();
  const int16_t target = ToInt16(u * (tenth - 1) + 1 + double(tenth) * SlotNo);
  while (RecPos != target) {
    if (!questions_.Next()) {
      sv_.ui.MsgBox(kPickError, QString(), MsgIcon::None);
      return true;
    }
    ++RecPos;
  }
  return false;
}

void MondaiLogic::cmdSelect_Click(int index) {
  if (state_ != DrillState::Waiting || !SlotInRange() || index < 0 || index >= kChoices) return;
  SelNo[SlotNo - 1] = static_cast<int16_t>(index + 1);
  ShowSelection(SelNo[SlotNo - 1]);
}

MondaiAfter MondaiLogic::cmdHantei_Click(TwipPos pos) {
  switch (state_) {
    case DrillState::NotStarted:
      break;
    case DrillState::Waiting:
      Judge(pos);
      break;
    case DrillState::Judged:
      NextMondai();
      break;
    case DrillState::BlockDone:
      NextBlock();
      break;
    case DrillState::Over:
      return MondaiAfter::Close;
  }
  return MondaiAfter::Stay;
}

void MondaiLogic::Judge(TwipPos pos) {
  if (!SlotInRange()) return;
  const int slot = SlotNo - 1;
  if (SelNo[slot] == kNoChoice) {
    sv_.ui.Notice(kChooseAnswer);
    return;
  }
  int16_t genre = -1;
  Step(sv_.ui, kJanruToI, [&] { genre = questions_.Current().genre; });
  const bool right = Kotaeawase(SelNo[slot]);
  view_.announcement = JudgementAnnouncement(right, CurrentAnswers());
  questions_.RecordAnswer(right, ShowMark(slot, right, genre), sv_.ui, kHantei);
  bool over = false;
  if (SlotNo < kSlots || s_.JanruMode == DrillMode::ByExamination ||
      s_.SeqMode == ReviewMode::Sequential)
    over = NextRecSet();
  ShowProgress();
  view_.txtKaito = KaisetsuText[slot];
  if (SlotNo < kSlots) {
    ++SlotNo;
    SetState(DrillState::Judged);
    return;
  }
  FinishBlock(pos, over);
}

// The mark goes onto the slot's button, the picture beside it and into the
// genre's history; the caller records it with the question.
const QString& MondaiLogic::ShowMark(int slot, bool right, int16_t genre) {
  const QString& mark = right ? kMarkRight : kMarkWrong;
  if (const QString picture = Picture(right ? kRightPicture : kWrongPicture); !picture.isEmpty()) {
    view_.imgHantei = picture;
  }
  view_.cmdResult[slot] = mark;
  view_.mark = right ? JudgedMark::Right : JudgedMark::Wrong;
  if (right) ++SeikaiCnt;
  if (genre >= 0 && genre < kGenreCount) JanruMarkSet(s_, genre, mark);
  return mark;
}

void MondaiLogic::ShowProgress() {
  Step(sv_.ui, kHantei, [&] {
    const int16_t right = AddInt16(SeikaiCnt, SeikaiSum);
    const int16_t answered = ToInt16((BlockNo - 1) * double{kSlots} + SlotNo);
    view_.lblKeika = QStringLiteral("%1 / %2").arg(right).arg(answered);
  });
}

void MondaiLogic::FinishBlock(TwipPos pos, bool over) {
  Step(sv_.ui, kHantei, [&] { JikeiChartSet(s_, SeikaiCnt); });
  const bool byGenre = s_.JanruMode == DrillMode::ByGenre;
  if (byGenre && s_.SeqMode == ReviewMode::Off) over = true;  // a genre drill is one block
  if (!over) {
    Step(sv_.ui, kHantei, [&] { BlockNo = AddInt16(BlockNo, 1); });
    SetState(DrillState::BlockDone);
    return;
  }
  if (byGenre) {
    StorePosition(s_, pos, sv_.ui, kHantei);
    nav_.ShowJudgement(SeikaiCnt);
  }
  SetState(DrillState::Over);
}

void MondaiLogic::NextBlock() {
  Step(sv_.ui, kHantei, [&] { SeikaiSum = AddInt16(SeikaiSum, SeikaiCnt); });
  // Sequential review wraps around the set without end: once every question
  // has been presented the count starts over, so a block never comes up empty.
  if (s_.SeqMode == ReviewMode::Sequential && RestCnt <= 0) RestCnt = s_.RstCount;
  BlockLayout(RestCnt);
  ClearSlots();
  NextMondai();
}

// A question that cannot be read matches no choice.
bool MondaiLogic::Kotaeawase(int16_t sel) {
  Question question;
  if (!Step(sv_.ui, kKotaeawase, [&] { question = questions_.Current(); })) return false;
  bool found = false;
  int16_t a1 = 0;
  int16_t a2 = 0;
  ReadAnswer(question.answer, a1, found);
  ReadAnswer(question.answer2, a2, found);
  return sel == a1 || sel == a2 || !found;
}

// An answer that is there but no number is reported and matches no choice,
// yet it still counts as recorded.
void MondaiLogic::ReadAnswer(const QVariant& value, int16_t& answer, bool& found) {
  if (value.isNull()) return;
  found = true;
  Step(sv_.ui, kKotaeawase, [&] { answer = AnswerNumber(value); });
}

void MondaiLogic::cmdHantei_KeyDown(int keyCode, int shift) {
  if (keyCode != kExplanationChordKey || shift != kChordShift) return;
  if (state_ != DrillState::Waiting || !SlotInRange()) return;
  // The gist gives the answer away: it stays in its box, as the panes do.
  sv_.ui.ProtectedNotice(ExplanationGist(KaisetsuText[SlotNo - 1]));
}

void MondaiLogic::cmdResult_Click(int idx) {
  if (idx < 0 || idx >= kSlots) return;
  if (view_.cmdResult[idx].isEmpty() || state_ == DrillState::Waiting) return;
  ZuhanfrmKill();
  view_.txtMondai = MondaiText[idx];
  view_.txtKaito = KaisetsuText[idx];
  ZuhanSet(idx);
  ViewIdx = static_cast<int16_t>(idx);
  view_.lblLSeiseki.clear();
  if (const QString neutral = Picture(kNeutralPicture); !neutral.isEmpty())
    view_.imgHantei = neutral;
  view_.mark = JudgedMark::None;
  view_.announcement.clear();  // a slot reviewed is no judgement
  ShowSelection(SelNo[idx]);
}

void MondaiLogic::cmdHelp_Click() { sv_.api.Helpfile(s_.HtmlPath + kHelpPage); }

void MondaiLogic::Form_Unload(TwipPos pos) {
  StorePosition(s_, pos, sv_.ui, kUnload);
  ZuhanfrmKill();
}

}  // namespace zelq

#pragma once
// The quiz screen's drill: blocks of ten slots, choosing the next record,
// presenting, answering, judging and reviewing, without widgets.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "core/AppState.h"
#include "core/Keys.h"
#include "core/Placement.h"
#include "core/ScreenNav.h"
#include "core/Services.h"
#include "quiz/FigureSource.h"
#include "quiz/SpokenNames.h"
#include "store/QuestionSet.h"

namespace zelq {

inline constexpr int kSlots = 10;   // questions in a block: slots 1..10
inline constexpr int kChoices = 5;  // answers of a question: 1..5

// Where a drill stands; the judge button acts on it and shows its caption.
enum class DrillState {
  NotStarted,  // no question presented yet (an empty set): ""
  Waiting,     // a question waits for its answer: "判定" judges it
  Judged,      // slot 1..9 judged: "次問へ" presents the next question
  BlockDone,   // slot 10 judged and the drill goes on: "次へ" starts the next block
  Over,        // the drill is over: "戻る" closes the screen
};

// The judge button's (cmdHantei's) captions: judge, next question, next block, back.
inline const QString kHanteiJudge = QStringLiteral("判定");
inline const QString kHanteiNext = QStringLiteral("次問へ");
inline const QString kHanteiNextBlock = QStringLiteral("次へ");
inline const QString kHanteiBack = QStringLiteral("戻る");

// The judge button's caption in `state`.
QString HanteiCaption(DrillState state);

inline constexpr int kExplanationChordKey = 'K';

// Where the enlarged figure opens: this far right of and below the quiz
// screen's top-left corner, in twips.
inline constexpr int kZuhanOffsetLeft = 4680;
inline constexpr int kZuhanOffsetTop = 4200;

// An enlarged figure to open: the picture file and the window's outer
// top-left corner in twips.
struct FigureWindow {
  QString path;
  TwipPos at;
};

// Whether a figure file holds a picture that the thumbnail can show. Reading
// pictures is the window layer's business; without a check every existing
// file counts.
using PictureCheck = std::function<bool(const QString& path)>;

// What the quiz screen shows; the widget copies it onto its controls.
struct MondaiView {
  QString caption;
  QString txtMondai;                        // the question and its five answers
  QString txtKaito;                         // the explanation, "" until judged
  QString imgHantei;                        // picture file shown in imgHantei; "" = none loaded yet
  QString imgMondai;                        // figure thumbnail file; "" = empty
  bool zuhanOpen = false;                   // false: the enlarged figure, if open, is closed
  std::array<QString, kChoices> cmdSelect;  // answer captions "１".."５", the chosen in 【】
  QString cmdHantei;                        // HanteiCaption of the drill's state
  QString lblLSeiseki;                      // past results of the question: "right / judged"
  QString lblKeika;                         // progress of the drill: "right / judged"
  std::array<QString, kSlots> cmdResult;    // each slot's mark, ○ or ×; "" = not judged
  // For screen readers: the mark imgHantei shows, the answer shown as
  // chosen (1..5, -1 = none) and what the last judgement said.
  JudgedMark mark = JudgedMark::None;
  int chosen = -1;
  QString announcement;  // JudgementAnnouncement; "" until judged
};

// What the widget does after a handler.
enum class MondaiAfter { Stay, Close };

// The quiz screen's state and handlers; frmMondai shows its view.
class MondaiLogic {
 public:
  MondaiLogic(AppState& s, Services& sv, ScreenNav& nav);

  const MondaiView& View() const { return view_; }
  DrillState State() const { return state_; }
  void SetPictureCheck(PictureCheck check) { readable_ = std::move(check); }
  // Where this drill's figures come from, as the start screen found them.
  FigureSource Figures() const;

  // Sets up a new drill over s.Rst (open, on its first or chosen record).
  void frmShow();
  // Presents the question under the cursor in slot SlotNo; it waits for its answer.
  void NextMondai();
  // Moves s.Rst to the next question's record; true when the set ran out.
  bool NextRecSet();

  // Chooses answer `index` + 1 for the question waiting in slot SlotNo.
  void cmdSelect_Click(int index);
  // The judge button acts on the drill's state: judges, presents the next question,
  // starts the next block or closes. `pos`: the window's top-left corner, stored
  // before the judgement message.
  MondaiAfter cmdHantei_Click(TwipPos pos);
  // Shift+Ctrl+K while a question waits: the gist of its explanation in a notice.
  void cmdHantei_KeyDown(int keyCode, int shift);
  // Shows judged slot `idx` (0-based) again: question, explanation, figure, choice.
  void cmdResult_Click(int idx);
  void cmdHelp_Click();  // the quiz screen's help page
  // `pos`: the window's top-left corner. The figure file of the slot on
  // display to open, if it has one.
  std::optional<FigureWindow> imgMondai_Click(TwipPos pos);
  // Closes the enlarged figure (the view says so).
  void ZuhanfrmKill();
  // Runs however the window closes: stores its position, closes the figure.
  void Form_Unload(TwipPos pos);

  // The answer check: true when `sel` is the current question's answer or its
  // second answer, or when the question records no answer at all.
  bool Kotaeawase(int16_t sel);

  // The drill's state, readable for tests and the figure window. Slot arrays
  // are indexed 0..9 for slots 1..10.
  int16_t SlotNo = 0;                        // slot 1..10 of the question asked now or next
  std::array<int16_t, kSlots> SelNo{};       // each slot's chosen answer 1..5, -1 = none
  std::array<QString, kSlots> MondaiText;    // each slot's question text
  std::array<QString, kSlots> ZuhanFile;     // each slot's figure file name, "" = none
  std::array<QString, kSlots> KaisetsuText;  // each slot's explanation
  int16_t SeikaiCnt = 0;                     // right answers in the current block
  int16_t SeikaiSum = 0;                     // right answers in the blocks before it
  int16_t BlockNo = 0;                       // the current block, from 1
  int16_t RestCnt = 0;                       // questions of the set not yet presented
  int16_t RecPos = 0;                        // where the random pick stands in s.Rst, from 1
  int16_t ViewIdx = 0;                       // slot 0..9 on display

 private:
  void BlockLayout(int16_t r);
  void ClearSlots();
  void ZuhanSet(int slot);
  // "" when the slot has no figure file.
  QString FigurePath(int slot) const;
  void SetState(DrillState state);
  void Judge(TwipPos pos);
  void ShowSelection(int16_t sel);
  QString Picture(const char* name) const;  // JpgPath + name when it exists

  bool SlotInRange() const { return SlotNo >= 1 && SlotNo <= kSlots; }
  bool RandomPick();
  void ReadAnswer(const QVariant& value, int16_t& answer, bool& found);
  // The current question's answers, read quietly: Kotaeawase has reported
  // whatever could not be read.
  RightAnswers CurrentAnswers() const;
  const QString& ShowMark(int slot, bool right, int16_t genre);
  void ShowProgress();
  void FinishBlock(TwipPos pos, bool over);
  void NextBlock();

  AppState& s_;
  Services& sv_;
  ScreenNav& nav_;
  QuestionSet questions_;
  PictureCheck readable_;
  DrillState state_ = DrillState::NotStarted;
  MondaiView view_;
};

}  // namespace zelq

#pragma once
// The quiz screen's drill: blocks of ten slots, choosing the next record,
// presenting, answering, judging and reviewing, without widgets.

#include "core/AppState.h"
#include "core/Keys.h"
#include "core/Placement.h"
#include "core/ScreenNav.h"
#include "core/Services.h"
#include "store/QuestionSet.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace zelq {

inline constexpr int kSlots = 10;
inline constexpr int kChoices = 5;

// Where a drill stands; the judge button acts on it and shows its caption.
enum class DrillState {
  NotStarted,  // no question presented yet (an empty set): ""
  Waiting,     // a question waits for its answer: "判定" judges it
  Judged,      // slot 1..9 judged: "次問へ" presents the next question
  BlockDone,   // slot 10 judged and the drill goes on: "次へ" starts the next block
  Over,        // the drill is over: "戻る" closes the screen
};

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

// Whether a figure file holds a picture that can be shown. Reading pictures
// is the window layer's business; without a check every existing file counts.
using PictureCheck = std::function<bool(const QString& path)>;

// What the quiz screen shows; the widget copies it onto its controls.
struct MondaiView {
  QString caption;
  QString txtMondai;
  QString txtKaito;
  QString imgHantei;  // picture file shown in imgHantei; "" = none loaded yet
  QString imgMondai;  // figure thumbnail file; "" = empty
  bool zuhanOpen = false;  // false: the enlarged figure, if open, is closed
  std::array<QString, kChoices> cmdSelect;
  QString cmdHantei;  // HanteiCaption of the drill's state
  QString lblLSeiseki;
  QString lblKeika;
  std::array<QString, kSlots> cmdResult;
};

// What the widget does after a handler.
enum class MondaiAfter { Stay, Close };

class MondaiLogic {
 public:
  MondaiLogic(AppState& s, Services& sv, ScreenNav& nav);

  const MondaiView& View() const { return view_; }
  DrillState State() const { return state_; }
  void SetPictureCheck(PictureCheck check) { readable_ = std::move(check); }

  // Sets up a new drill over s.Rst (open, on its first or chosen record).
  void frmShow();
  void NextMondai();
  // Moves s.Rst to the next question's record; true when the set ran out.
  bool NextRecSet();

  void cmdSelect_Click(int index);
  // `pos`: the window's top-left corner, stored before the judgement message.
  MondaiAfter cmdHantei_Click(TwipPos pos);
  void cmdHantei_KeyDown(int keyCode, int shift);
  void cmdResult_Click(int idx);
  void cmdHelp_Click();
  // `pos`: the window's top-left corner. The figure of the slot on display
  // to open, if it has one that can be shown.
  std::optional<FigureWindow> imgMondai_Click(TwipPos pos);
  // Closes the enlarged figure (the view says so).
  void ZuhanfrmKill();
  // Runs however the window closes: stores its position, closes the figure.
  void Form_Unload(TwipPos pos);

  bool Kotaeawase(int16_t sel);

  // The drill's state, readable for tests and the figure window.
  int16_t SlotNo = 0;
  std::array<int16_t, kSlots> SelNo{};
  std::array<QString, kSlots> MondaiText;
  std::array<QString, kSlots> ZuhanFile;
  std::array<QString, kSlots> KaisetsuText;
  int16_t SeikaiCnt = 0;
  int16_t SeikaiSum = 0;
  int16_t BlockNo = 0;
  int16_t RestCnt = 0;
  int16_t RecPos = 0;
  int16_t ViewIdx = 0;

 private:
  void BlockLayout(int16_t r);
  void ClearSlots();
  void ZuhanSet(int slot);
  // "" when the slot shows no figure.
  QString FigurePath(int slot, const QString& source) const;
  void SetState(DrillState state);
  void Judge(TwipPos pos);
  void ShowSelection(int16_t sel);
  QString Picture(const char* name) const;  // JpgPath + name when it exists

  bool SlotInRange() const { return SlotNo >= 1 && SlotNo <= kSlots; }
  bool RandomPick();
  void ReadAnswer(const QVariant& value, int16_t& answer, bool& found);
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

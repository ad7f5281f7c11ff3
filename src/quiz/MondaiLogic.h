#pragma once
// The quiz screen's drill: blocks of ten slots, choosing the next record,
// presenting, answering, judging and reviewing, without widgets.

#include "core/AppState.h"
#include "core/Keys.h"
#include "core/Placement.h"
#include "core/ScreenNav.h"
#include "core/Services.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace zelq {

class Recordset;

inline constexpr int kSlots = 10;
inline constexpr int kChoices = 5;

// Captions of the judge button: the drill's state.
inline const QString kHanteiJudge = QStringLiteral("判定");
inline const QString kHanteiNext = QStringLiteral("次問へ");
inline const QString kHanteiNextBlock = QStringLiteral("次へ");
inline const QString kHanteiBack = QStringLiteral("戻る");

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
  QString cmdHantei;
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
  void Judge(TwipPos pos);
  void ShowSelection(int16_t sel);
  QString Picture(const char* name) const;  // JpgPath + name when it exists

  bool SlotInRange() const { return SlotNo >= 1 && SlotNo <= kSlots; }
  Recordset& Rst() const;
  bool RandomPick(Recordset& rst);
  void ReadAnswer(const QString& field, int16_t& answer, bool& found);
  void RecordMark(int slot, bool right, int16_t genre);
  void ShowProgress();
  void FinishBlock(TwipPos pos, bool over);
  void NextBlock();

  AppState& s_;
  Services& sv_;
  ScreenNav& nav_;
  PictureCheck readable_;
  MondaiView view_;
};

}  // namespace zelq

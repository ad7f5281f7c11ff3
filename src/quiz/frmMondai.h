#pragma once
// The quiz screen: a drill of the current question set, ten slots a block.

#include <QWidget>
#include <array>

#include "core/ScreenNav.h"
#include "core/Ui.h"
#include "quiz/MondaiLogic.h"
#include "quiz/PaneGuard.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zelq {

class frmMondai : public QWidget {
  Q_OBJECT

 public:
  frmMondai(AppState& s, Services& sv, ScreenNav& nav);

  // Creates the quiz screen at the shared place, starts a drill over the
  // current set and shows it.
  static frmMondai* frmShow(AppState& s, Services& sv, ScreenNav& nav);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Passes everything on to the program's Ui, but first brings the screen up
  // to date, so that a message shows over what the handler has done so far.
  class RenderFirstUi : public Ui {
   public:
    RenderFirstUi(Ui& ui, frmMondai& form) : ui_(ui), form_(form) {}
    void MsgBox(const QString& text, const QString& title, MsgIcon icon) override;
    bool AskYesNo(const QString& text, const QString& title) override;
    void ShowDialog(Dialog dialog, int argument) override;

   private:
    Ui& ui_;
    frmMondai& form_;
  };

  void CreateQuestionArea();
  void CreateAnswerArea();
  void CreateBottomRow();
  void Connect();
  void Render();
  void Hantei();
  void imgMondai_Click();
  TwipPos Position() const;

  RenderFirstUi ui_;
  Services sv_;
  MondaiLogic logic_;
  ScreenNav& nav_;
  PaneGuard guard_;

  QLabel* Label1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLabel* lblLSeiseki = nullptr;
  QPlainTextEdit* txtMondai = nullptr;
  QLabel* Label4 = nullptr;
  std::array<QPushButton*, kChoices> cmdSelect{};
  QPushButton* cmdHantei = nullptr;
  QLabel* imgHantei = nullptr;
  QLabel* Label2 = nullptr;
  QPlainTextEdit* txtKaito = nullptr;
  QLabel* imgMondai = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* lblKeika = nullptr;
  std::array<QPushButton*, kSlots> cmdResult{};
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdStop = nullptr;
};

}  // namespace zelq

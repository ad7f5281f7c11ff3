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

// The quiz screen's window over MondaiLogic.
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
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Passes everything on to the program's Ui, but first brings the screen up
  // to date, so that a message shows over what the handler has done so far.
  class RenderFirstUi : public Ui {
   public:
    RenderFirstUi(Ui& ui, frmMondai& form) : ui_(ui), form_(form) {}
    void MsgBox(const QString& text, const QString& title, MsgIcon icon) override;
    bool AskYesNo(const QString& text, const QString& title) override;

   private:
    Ui& ui_;
    frmMondai& form_;
  };
  // The same for the judgement message, which opens over the judged screen.
  class RenderFirstNav : public ScreenNav {
   public:
    RenderFirstNav(ScreenNav& nav, frmMondai& form) : nav_(nav), form_(form) {}
    bool Show(Screen screen) override { return nav_.Show(screen); }
    void ShowJudgement(int correctAnswers) override;
    void EndProgram() override { nav_.EndProgram(); }

   private:
    ScreenNav& nav_;
    frmMondai& form_;
  };

  void CreateQuestionArea();
  void CreateAnswerArea();
  void CreateBottomRow();
  void Connect();
  void Render();
  void RenderSpoken(const MondaiView& v);
  void Hantei();
  void imgMondai_Click();
  TwipPos Position() const;

  RenderFirstUi ui_;
  Services sv_;
  ScreenNav& nav_;
  RenderFirstNav renderFirstNav_;
  MondaiLogic logic_;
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
  QWidget* spkHantei = nullptr;  // speaks each judgement (widgets/Announcer.h)
  QLabel* Label3 = nullptr;
  QLabel* lblKeika = nullptr;
  std::array<QPushButton*, kSlots> cmdResult{};
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdStop = nullptr;
};

}  // namespace zelq

#pragma once
// The start-number dialog of the sequential review: the number typed moves
// the question set to the question the review starts with.

#include <QString>
#include <cstdint>
#include <optional>

#include "core/AppState.h"
#include "core/Ui.h"

namespace zelq {

// The highest question number: the dialog's total and the input's upper bound.
inline constexpr int16_t kHighestQuestionNo = 2100;
inline constexpr int kStartNumberMaxLength = 4;

// The dialog's caption: "enter the start question's number".
inline const QString kShiteiCaption = QStringLiteral("問題開始番号入力");
inline const QString kNotANumber = QStringLiteral("数字を入力してください！！");

// What the start-number dialog shows; the widget copies it onto its controls.
struct ShiteiView {
  QString txtNumber;       // the start number as typed
  QString lblAll;          // the highest question number, after the "／"
  bool selectAll = false;  // txtNumber has the focus with its whole text selected
};

// What the dialog does after cmdOK.
enum class ShiteiAfter { Stay, Close };

// The value of `text` when it spells a number: an optional sign, digits with
// an optional fraction and exponent, blanks around. Full-width digits, signs,
// point, letter e and blank count as their ASCII forms.
std::optional<double> NumberValue(const QString& text);

// The start-number dialog's state and handlers; frmShitei shows its view.
class ShiteiLogic {
 public:
  ShiteiLogic(AppState& s, Ui& ui);

  const ShiteiView& View() const { return view_; }

  // The dialog opens with "1" in txtNumber, selected, and kHighestQuestionNo.
  void Form_Load();
  // Takes the number typed: moves s.Rst to that question and closes, or
  // says that a number is wanted and stays.
  ShiteiAfter cmdOK_Click(const QString& text);

 private:
  AppState& s_;
  Ui& ui_;
  ShiteiView view_;
};

}  // namespace zelq

#pragma once
// What the benchmarks share: a Ui that counts what it would show, and
// question rows of realistic size.

#include <QString>

#include "core/AppState.h"
#include "core/Ui.h"
#include "dbbuild/QuestionSource.h"
#include "store/GenreCode.h"

namespace zelq::bench {

// Counts what would have been shown; a benchmark reports it as an error.
class CountingUi : public Ui {
 public:
  void MsgBox(const QString& text, const QString&, MsgIcon) override {
    ++shown;
    last = text;
  }
  bool AskYesNo(const QString&, const QString&) override { return false; }
  int shown = 0;
  QString last;
};

// About 600 bytes of Japanese text per question and explanation.
inline QuestionRow RealisticQuestion(int no) {
  static const QString kStem = QStringLiteral("上腕二頭筋について正しいのはどれか。");
  static const QString kChoices = QStringLiteral(
      "\n1．肩関節を伸展する。\n2．筋皮神経に支配される。\n3．前腕を回内する。\n"
      "4．短頭は烏口突起に起始する。\n5．長頭は関節上結節に起始する。");
  static const QString kExplanation = QStringLiteral(
      "解説：上腕二頭筋は筋皮神経に支配され、肘関節の屈曲と前腕の回外に働く。"
      "短頭は烏口突起、長頭は肩甲骨の関節上結節から起こる。"
      "肩関節の屈曲にも補助的に働き、二関節筋として肘と肩の両方をまたぐ。"
      "臨床では肘屈曲位での筋力評価に用いる。");
  QuestionRow row;
  row.no = no;
  row.genre = GenreCodeOf(no % kGenreCount);
  row.kai = QString::number(29 + no % 7);
  row.mondai = QStringLiteral("第%1問 ").arg(no) + kStem + kChoices;
  row.kaisetsu = QString::number(no % 5 + 1) + kExplanation;
  row.kaito = no % 5 + 1;
  return row;
}

}  // namespace zelq::bench

/*
 * Builds a demo question table with fixed contents: DemoQuestionTable lays out the columns and
 * calls Row for each number from 1 to count, and Row derives every cell from that number by
 * modular arithmetic, so each special case comes back at known numbers. Explanation chooses how
 * long the explanation is, JapaneseText supplies prose of that length by repeating one paragraph,
 * and Mark fills the ten history slots.
 */
#include "support/jet/DemoQuestions.h"

namespace zelq::jet {
namespace {

// Japanese prose of the given length.
QString JapaneseText(int characters) {
  const QString paragraph = QStringLiteral(
      "大腿骨頸部骨折の術後理学療法では、荷重の時期と量を主治医と確認する。"
      "股関節の屈曲・内転・内旋は脱臼肢位となるため避ける（後方侵入の場合）。");
  QString text;
  while (text.size() < characters) text += paragraph;
  text.truncate(characters);
  return text;
}

QString Explanation(int no, int answer) {
  // A last digit of 3 or 4 adds 700 or 5000 characters; 5 adds 40000 for question 5 alone, while
  // 15, 25 and so on get a Latin-only text.
  switch (no % 10) {
    case 3:
      return QStringLiteral("%1 解説は一頁に収まる。").arg(answer) + JapaneseText(700);
    case 4:
      return QStringLiteral("%1 解説は数頁に渡る。").arg(answer) + JapaneseText(5000);
    case 5:
      return no == 5 ? QStringLiteral("%1 長い解説。\r\n").arg(answer) + JapaneseText(40000)
                     : QStringLiteral("%1 Compressed text only").arg(answer);
    default:
      return QStringLiteral("%1 正しいのは%1である。\r\n①は誤り。").arg(answer);
  }
}

QVariant Mark(int no, int slot) {
  // Every third question has no marks; otherwise the slots from 10 - no % 7 upward are marked, so
  // question 4 gets × ○ × ○ in slots 6 to 9.
  if (no % 3 == 0 || slot < 10 - no % 7) return {};
  return (no + slot) % 2 ? QStringLiteral("○") : QStringLiteral("×");
}

std::vector<QVariant> Row(int no) {
  const int answer = no % 5 + 1;
  std::vector<QVariant> row = {
      no * 7 + 1,
      QStringLiteral("P1P2P3O1O2O3O4O5K1K2K3K4K5").mid((no % 13) * 2, 2),
      QString::number(29 + no % 7),
      no == 2 ? QStringLiteral("問題 %1 C:\\Zuhan の図を見よ。①～③ の\"誤り\"はどれか。")
                    .arg(no * 7 + 1)
              : QStringLiteral("問題 %1 正しいのはどれか。").arg(no * 7 + 1),
      no % 4 == 0 ? QVariant(QStringLiteral("Z%1.jpg").arg(no)) : QVariant(),
      no == 6 ? QVariant() : QVariant(Explanation(no, answer)),
      no == 7 ? QVariant() : QVariant(answer),  // 7: no accepted answer
      no == 1 ? QVariant(answer % 5 + 1) : QVariant(),
  };
  for (int slot = 0; slot < 10; ++slot) row.push_back(Mark(no, slot));
  row.push_back(no == 8 ? QVariant() : QVariant(no % 4 == 1 ? "ON" : "OFF"));
  return row;
}

}  // namespace

Table DemoQuestionTable(int count) {
  Table table{QStringLiteral("tblMain"),
              {{"NO", Type::Long},
               {"ジャンル", Type::Text},
               {"回", Type::Text},
               {"問題", Type::Memo},
               {"JPG", Type::Text},
               {"解説", Type::Memo},
               {"解答", Type::Integer},
               {"解答2", Type::Integer}},
              {}};
  for (int i = 1; i <= 10; ++i)
    table.columns.push_back({QStringLiteral("履歴%1").arg(i), Type::Text});
  table.columns.push_back({"正解", Type::Text});
  for (int no = 1; no <= count; ++no) table.rows.push_back(Row(no));
  return table;
}

}  // namespace zelq::jet

#pragma once
// The readable source of the question table and the builder that turns it
// into the keyed database file.
//
// Source format (UTF-8). A record starts with a line "@NO <number>"; every
// further line "@<column> <value>" sets a column, and the lines that follow
// it up to the next "@" line continue the value (joined with "\n", trailing
// empty lines dropped). Lines before the first record and lines starting
// with "#" are comments. A text line that starts with "@" or "#" is written
// with one more "@" in front: "@@..." gives "@...", "@#..." gives "#...".
// Columns: ジャンル 回 問題 JPG 解説 解答 解答2 履歴1..履歴10 正解. A column
// left out is Null, except 正解 ("ON" or "OFF"), which defaults to "OFF";
// "@<column>" with nothing after it is also Null. A column may be given once
// per record; NO, 解答 and 解答2 are whole numbers.
//
//   @NO 1
//   @ジャンル K1
//   @回 29
//   @解答 3
//   @問題 上腕二頭筋について正しいのはどれか。
//   1．...
//   @解説 3 ...

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace zelq {

struct QuestionRow {
  int no = 0;
  int line = 0;                     // source line of its "@NO", for messages; 0 when not parsed
  std::optional<QString> genre;     // [ジャンル]
  std::optional<QString> kai;       // [回]
  std::optional<QString> mondai;    // [問題]
  std::optional<QString> jpg;       // [JPG]
  std::optional<QString> kaisetsu;  // [解説]
  std::optional<int> kaito;         // [解答]
  std::optional<int> kaito2;        // [解答2]
  std::array<std::optional<QString>, 10> rireki;  // [履歴1] oldest .. [履歴10] newest
  QString seikai = QStringLiteral("OFF");         // [正解]
};

// Parses source text; on a malformed line returns nothing and sets `error`
// to "<line>: <reason>".
std::optional<std::vector<QuestionRow>> ParseQuestionSource(const QString& text, QString* error);

// Creates `path` (replacing it) as a database keyed with `password` holding
// tblMain with `rows`. Returns false and sets `error` on failure.
bool BuildQuestionDatabase(const QString& path, const QString& password,
                           const std::vector<QuestionRow>& rows, QString* error);

}  // namespace zelq

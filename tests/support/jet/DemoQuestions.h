#pragma once
// A made-up question table in the layout of the program's question file.

#include "support/jet/JetWriter.h"

namespace zelq::jet {

// tblMain with the columns the program uses, in the original order (NO,
// ジャンル, 回, 問題, JPG, 解説, 解答, 解答2, 履歴1..履歴10, 正解), and `count`
// questions (at least 8) covering what a real file holds: numbers 8, 15, 22...,
// marks and answer histories, two accepted answers, no accepted answer, Nulls,
// a question with "\", "①", "～" and a double quote, explanations held in the
// row, on a page of their own and on a chain of pages (one of more than 64 KB
// in either version), a text in Latin letters only.
Table DemoQuestionTable(int count = 30);

}  // namespace zelq::jet

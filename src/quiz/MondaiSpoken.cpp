// The quiz screen's words for screen readers that need the question set.

#include "core/ErrorReport.h"
#include "quiz/MondaiLogic.h"

namespace zelq {
namespace {

std::optional<int> AnswerOf(const QVariant& value) {
  bool ok = false;
  const int number = value.toInt(&ok);
  return !value.isNull() && ok ? std::optional<int>(number) : std::nullopt;
}

}  // namespace

RightAnswers MondaiLogic::CurrentAnswers() const {
  Question question;
  if (TryStep([&] { question = questions_.Current(); })) return {};
  return {AnswerOf(question.answer), AnswerOf(question.answer2)};
}

}  // namespace zelq

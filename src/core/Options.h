#pragma once
// The drill options, each typed with the number that the settings file
// stores for it, so the file stays as it was and the code says what it means.

#include <cstdint>

namespace zelq {

// How the questions are chosen (JanruMode).
enum class DrillMode : int16_t { ByGenre = 0, ByExamination = 1 };

// One genre's tick in JSyuFlag.
enum class GenreFlag : int16_t { Off = 0, Chosen = 1 };

// Genre mode leaves out the questions once answered right, or asks them all (MSyuMode).
enum class AnsweredFilter : int16_t { AskAll = 0, LeaveOutCorrect = 1 };

// The part of an examination that examination mode asks (NenjiSyu).
enum class ExamPart : int16_t { Pt = 0, Ot = 1, Common = 2 };

// Questions with their figures, or without (ZuhanMode).
enum class FigureMode : int16_t { WithFigures = 0, WithoutFigures = 1 };

// Sequential review of the whole table in number order (SeqMode); never
// stored in the settings file.
enum class ReviewMode : int16_t { Off = 0, Sequential = -1 };

// The number that stands for an option in the settings file.
template <class Option>
constexpr int16_t FileNumber(Option option) {
  return static_cast<int16_t>(option);
}

}  // namespace zelq

#pragma once
// The quiz screen's pictures: the three judgement marks and the 28 banners of
// the judgement message window, in seven score groups of four.

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace zelq::pictures {

// Sizes in the pictures' own pixels; `scale` device pixels draw each one.
QImage WaitingMark(int scale = 1);  // "e.jpg", 103 x 103: a question waits for its answer
QImage RightMark(int scale = 1);    // "e3.jpg", 103 x 103: the answer was right
QImage WrongMark(int scale = 1);    // "f3.jpg", 103 x 103: the answer was wrong

// "g<group>-<variant>.jpg", 610 x 110. Groups 1..7 go from 0-3 right answers
// up to all ten; variants 1..4 say it in different words.
QImage JudgementBanner(int group, int variant, int scale = 1);

// Every quiz picture with its file name, drawn at `scale`.
std::vector<std::pair<QString, QImage>> QuizPictures(int scale = 1);

}  // namespace zelq::pictures

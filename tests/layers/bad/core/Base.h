// The lowest layer reaching up into a window library: reported.
#pragma once
#include "core/Other.h"
#include "quiz/Quiz.h"

#include "games/QuizTargets.h"

// The results screen joins the build later.
QuizTargets::Factory QuizTargets::_results = nullptr;

QuizTargets::Factory QuizTargets::results() { return _results; }

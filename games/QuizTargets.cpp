/*
 * Hands out a stored pointer to the results screen's factory.
 */
#include "games/QuizTargets.h"

#include "games/SceneResult.h"

QuizTargets::Factory QuizTargets::_results = &SceneResult::scene;

QuizTargets::Factory QuizTargets::results() { return _results; }

#pragma once
// The picture quiz's pictures and sounds at plausible sizes, scripted draws,
// a stand-in results screen, and ways to answer.
#include <deque>

#include "tests/games/SceneChangesFixture.h"
#include "tests/screens/ScreenWorld.h"

class SceneBermain3;

// The quiz's numbers: scripted ones first, then the engine's generator.
struct SceneBermain3TestAccess {
    static void script(const std::deque<int>& draws);
    static void reset();
    static size_t scriptLeft();
};

// The results screen is not in every build; tests hand the quiz a stand-in
// and give the build's own target back afterwards.
struct QuizTargetsTestAccess {
    static void useStandInResults();
    static void useNoResults();
    static void restore();
    static int resultsMade();
};

class QuizTest : public screentest::ScreenTest {
protected:
    // The first question comes 1.5 s after the opening, the countdown's
    // first step 1.0 s later; the time-out step is 2.5 + 119 s.
    static constexpr double kFirstQuestion = 1.5, kFirstStep = 2.5, kTimeOut = 121.5;
    static constexpr double kHomeX = 61, kHomeY = 705;

    void SetUp() override;
    void TearDown() override;

    SceneBermain3* openQuiz();
    SceneBermain3* quiz() const;
    // Picture k (0..2) of the current question, touched at its centre.
    void tapPicture(int k) const;
    int rightPicture() const;
    int wrongPicture() const;
    // Touches the right (or a wrong) picture as soon as answers are let in.
    void answer(bool right);
};

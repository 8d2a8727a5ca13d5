// The picture quiz: questions from scripted draws, answers and the score,
// the countdown, stars for the results screen, and the one hand-over.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "games/SceneBermain3.h"
#include "platform/engine/render/Label.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "services/GlobalVar.h"
#include "shell/SceneMenu.h"
#include "tests/games/QuizFixture.h"

using namespace engine;
using namespace screentest;
using gametest::SceneChange;
using gametest::screenOf;
using gametest::stepWatching;

namespace {

constexpr double kAbout = 0.05;  // a few ticks

// A right answer may play any of these four sounds, so the tests compare the sum with the number
// of right answers and never depend on which one was chosen.
size_t praises(const QuizTest& t) {
    size_t n = 0;
    for (const char* name : {"sfx/true1", "sfx/true2", "sfx/true3", "sfx/true4"}) n += t.effectCount(name);
    return n;
}

// Each row's script is used up from the left. A draw that repeats an earlier picture is thrown
// away and drawn again, and the last number is a place, not an object. In the second row a is 3; b
// draws 3 and then takes 5; c draws 3 and 5 and then takes 8; place 2 points at the third picture,
// so the answer is 8.
TEST_F(QuizTest, ScriptedDrawsGiveThreeDifferentObjectsAndNameTheAnswer) {
    struct Row {
        std::deque<int> draws;  // a, b, c, the redraws, then the answer's place
        int tags[3];
        int answer;
        const char* label;
        const char* voice;
    };
    const Row rows[] = {
        {{0, 1, 2, 0}, {0, 1, 2}, 0, "Yang manakah gambar BONEKA ?", "sfx/benda_boneka"},
        {{3, 3, 5, 3, 5, 8, 2}, {3, 5, 8}, 8, "Yang manakah gambar LAYANG-LAYANG ?", "sfx/benda_layang_layang"},
        {{15, 15, 15, 14, 14, 13, 1}, {15, 14, 13}, 14, "Yang manakah gambar MANGGA ?", "sfx/benda_mangga"},
        {{7, 9, 9, 7, 1, 2}, {7, 9, 1}, 1, "Yang manakah gambar TEMPAT SAMPAH ?", "sfx/benda_tempat_sampah"},
    };
    for (const Row& r : rows) {
        // Every row gets a fresh world and ends in tearDown(), so the setUp() after the loop
        // leaves the fixture set up again when the test body returns. The other table tests here
        // follow the same pattern.
        setUp();
        // The draws have to be in place before the first question is built, so the script is set
        // before the quiz opens.
        SceneBermain3TestAccess::script(r.draws);
        SceneBermain3* q = openQuiz();
        EXPECT_EQ(q->questionLabel->getString(), "");
        stepTo(kFirstQuestion + kTick);
        // An empty script proves the quiz drew exactly as often as the row foresees, with no
        // redraw too many or too few.
        EXPECT_EQ(SceneBermain3TestAccess::scriptLeft(), 0u) << r.label;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(q->picture[k]->getTag(), r.tags[k]) << r.label << " picture " << k;
        EXPECT_EQ(q->answer, r.answer) << r.label;
        EXPECT_EQ(q->questionLabel->getString(), r.label);
        EXPECT_EQ(effectCount("sfx/yang_manakah_gambar"), 1u);
        // The pictures grow one after the other; the spoken name follows at 1.8 s.
        stepTo(kFirstQuestion + 0.3);
        // At 0.3 s the first picture has begun to grow while the second is still at zero, which
        // shows that they come in turn and not together.
        EXPECT_GT(q->picture[0]->getScale(), 0.f);
        EXPECT_EQ(q->picture[1]->getScale(), 0.f);
        stepTo(kFirstQuestion + 1.2);
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(q->picture[k]->getScale(), 1.0f) << r.label;
        EXPECT_EQ(q->picture[0]->getContentSize().width, 200.f);
        EXPECT_EQ(effectCount(r.voice), 0u);
        stepTo(kFirstQuestion + 1.8 + 2 * kTick);
        // An assert and not an expect, because the next line reads element 0 of the list.
        ASSERT_EQ(effectCount(r.voice), 1u) << r.label;
        EXPECT_NEAR(effects(r.voice)[0].at, kFirstQuestion + 1.8, kAbout);
        tearDown();
    }
    setUp();
}

// No script is set here, so the draws are random. generateSoal() is called directly and no time
// passes between the calls, which checks 500 questions without waiting for any sound or animation.
// The tags are object numbers and must stay within 0 to 15.
TEST_F(QuizTest, RandomQuestionsAlwaysShowThreeDifferentObjectsWithTheAnswerAmongThem) {
    SceneBermain3* q = openQuiz();
    stepTo(kFirstQuestion + kTick);
    for (int i = 0; i < 500; ++i) {
        q->generateSoal();
        const int a = q->picture[0]->getTag(), b = q->picture[1]->getTag(), c = q->picture[2]->getTag();
        ASSERT_TRUE(a != b && b != c && a != c) << a << " " << b << " " << c;
        ASSERT_TRUE(q->answer == a || q->answer == b || q->answer == c);
        ASSERT_TRUE(a >= 0 && a < 16 && b >= 0 && b < 16 && c >= 0 && c < 16);
    }
}

// A right answer adds 10 and a wrong one takes 10 away, and the floor at zero applies after every
// answer, not just at the end. "WWRR" goes 0, 0, 10, 20; if only the final sum were limited it
// would end at 0. "RWRWR" goes 10, 0, 10, 0, 10.
TEST_F(QuizTest, RightAndWrongAnswersMoveTheScoreWhichNeverFallsBelowZero) {
    struct Row {
        const char* answers;  // R right, W wrong
        int score;
        const char* label;
    };
    const Row rows[] = {
        {"W", 0, "0000"},      {"WR", 10, "0010"},  {"R", 10, "0010"},      {"RRR", 30, "0030"},
        {"RRW", 10, "0010"},   {"RWWW", 0, "0000"}, {"RWRWR", 10, "0010"},  {"WWRR", 20, "0020"},
    };
    for (const Row& r : rows) {
        setUp();
        SceneBermain3* q = openQuiz();
        stepTo(kFirstQuestion + 0.8);
        const std::string answers = r.answers;
        for (char c : answers) {
            answer(c == 'R');
            // Both kinds of answer must freeze the quiz at once, or a second touch could count for
            // the same answer.
            EXPECT_TRUE(q->freeze) << r.answers;
        }
        EXPECT_EQ(q->score, r.score) << r.answers;
        EXPECT_EQ(q->scoreLabel->getString(), r.label) << r.answers;
        // Each R must have brought one praise and each W one "sfx/wrong", so the two sound counts
        // together make up the length of the string.
        size_t rights = 0;
        for (char c : answers) rights += c == 'R' ? 1 : 0;
        EXPECT_EQ(praises(*this), rights) << r.answers;
        EXPECT_EQ(effectCount("sfx/wrong"), answers.size() - rights) << r.answers;
        tearDown();
    }
    setUp();
}

// Follows `freeze` through both kinds of answer. A wrong one opens the same question again after
// 0.6 s; a right one keeps answers out for the 1.5 s until the next question and for another 1.8 s
// until its name is spoken.
TEST_F(QuizTest, AWrongAnswerKeepsTheQuestionAndLetsAnswersInAfterPointSixSeconds) {
    SceneBermain3* q = openQuiz();
    stepTo(kFirstQuestion + 0.8);
    const int shown = q->answer;
    tapPicture(wrongPicture());
    // The times below are measured from the tick that handles the touch, so the test takes one
    // step before it reads the clock.
    step(kTick);
    const double at = now();
    EXPECT_TRUE(q->freeze);
    stepTo(at + 0.55);
    EXPECT_TRUE(q->freeze);
    stepTo(at + 0.6 + 2 * kTick);
    EXPECT_FALSE(q->freeze);
    EXPECT_EQ(q->answer, shown);
    // Still one spoken question: the wrong answer has not brought a new one.
    EXPECT_EQ(effectCount("sfx/yang_manakah_gambar"), 1u);
    // After a right answer the next question comes at 1.5 s and lets answers
    // in only when its spoken name plays, 1.8 s later.
    stepTo(kFirstQuestion + 2.0);
    tapPicture(rightPicture());
    step(kTick);
    const double right = now();
    stepTo(right + 1.5 + 2 * kTick);
    ASSERT_EQ(effectCount("sfx/yang_manakah_gambar"), 2u);
    const double second = effects("sfx/yang_manakah_gambar")[1].at;
    EXPECT_NEAR(second, right + 1.5, kAbout);
    stepTo(second + 1.75);
    EXPECT_TRUE(q->freeze);
    stepTo(second + 1.8 + 2 * kTick);
    EXPECT_FALSE(q->freeze);
}

// All three answers fall before the spoken name at 1.8 s, and the next question is due 1.5 s after
// the answer. Answered at 0.9 s, it is due at 2.4 s, so the name plays in between while the solved
// question is still shown. Since the name normally lets answers in, `answered` must keep the
// further touches from scoring.
TEST_F(QuizTest, ARightAnswerBeforeTheSpokenNameScoresOnceAndTheNextQuestionStays) {
    // Touched again and again until the next question comes.
    for (double answerAt : {0.3, 0.9, 1.2}) {
        setUp();
        SceneBermain3TestAccess::script({0, 1, 2, 0});  // picture 1 is right
        SceneBermain3* q = openQuiz();
        stepTo(kFirstQuestion + answerAt);
        tapPicture(0);
        step(kTick);
        ASSERT_EQ(q->score, 10) << answerAt;
        EXPECT_TRUE(q->answered);
        const double next = now() + 1.5;
        // The touches stop two ticks before the next question is due, so none of them can land on
        // the new pictures.
        while (now() < next - 2 * kTick) {
            tapPicture(0);
            step(0.05);
        }
        EXPECT_EQ(q->score, 10) << "answered at " << answerAt;
        EXPECT_EQ(praises(*this), 1u) << answerAt;
        EXPECT_EQ(effectCount("sfx/benda_boneka"), 1u) << "the spoken name still plays";
        // The next question is built once and stays until it is answered.
        stepTo(next + 3.0);
        EXPECT_EQ(effectCount("sfx/yang_manakah_gambar"), 2u) << answerAt;
        EXPECT_FALSE(q->freeze) << answerAt;
        EXPECT_EQ(q->score, 10) << answerAt;
        tearDown();
    }
    setUp();
}

TEST_F(QuizTest, AWrongAnswersPendingUnfreezeDoesNotReopenARightlyAnsweredQuestion) {
    SceneBermain3TestAccess::script({0, 1, 2, 0});
    SceneBermain3* q = openQuiz();
    stepTo(kFirstQuestion + 1.5);
    tapPicture(1);  // wrong; the answers open again at 2.1 s
    step(kTick);
    stepTo(kFirstQuestion + 1.8 + 2 * kTick);
    ASSERT_FALSE(q->freeze) << "the spoken name lets answers in";
    tapPicture(0);  // right
    step(kTick);
    EXPECT_EQ(q->score, 10);
    stepTo(kFirstQuestion + 2.2);
    EXPECT_TRUE(q->freeze);
    tapPicture(0);
    step(kTick);
    EXPECT_EQ(q->score, 10);
    EXPECT_EQ(praises(*this), 1u);
}

TEST_F(QuizTest, TheCountdownTicksOverTheLastTenSecondsAndTheResultsOpenAt123Seconds) {
    SceneBermain3* q = openQuiz();
    EXPECT_EQ(q->timeLeft, 120);
    // `timeLeft` starts at 120, but the label keeps its 00:00 until the first step takes it to
    // 119.
    stepTo(kFirstStep - 0.05);
    EXPECT_EQ(q->timeLabel->getString(), "00:00");
    stepTo(kFirstStep + 2 * kTick);
    EXPECT_EQ(q->timeLabel->getString(), "01:59");
    EXPECT_EQ(q->timeLeft, 119);
    stepTo(kTimeOut - 1.0 + 2 * kTick);
    EXPECT_EQ(q->timeLabel->getString(), "00:01");
    const std::vector<SceneChange> changes = stepWatching(*this, 3.0);
    const std::vector<Played> ticks = effects("sfx/timetick");
    // The sound plays at 9, 8 and so on down to 0, which makes ten ticks, the first one nine
    // seconds before the time-out.
    ASSERT_EQ(ticks.size(), 10u);  // 9 down to 0
    EXPECT_NEAR(ticks.front().at, kTimeOut - 9.0, kAbout);
    EXPECT_NEAR(ticks.back().at, kTimeOut, kAbout);
    EXPECT_EQ(q->timeLeft, 0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].at, 123.0, kAbout);
    EXPECT_TRUE(changes[0].transition);
    EXPECT_EQ(changes[0].kind, TransitionScene::Kind::FADE_UP);
    EXPECT_FLOAT_EQ(changes[0].duration, 1.0f);
    ASSERT_EQ(effectCount("sfx/timering"), 1u);
    EXPECT_NEAR(effects("sfx/timering")[0].at, 123.0, kAbout);
    EXPECT_EQ(GlobalVar::resultsGame, 3);
    // Nothing was answered, and a score of 0 still earns one star.
    EXPECT_EQ(GlobalVar::resultsStar, 1);
    EXPECT_EQ(QuizTargetsTestAccess::resultsMade(), 1);
}

// Stars are the whole fifties in the score plus one, with five as the limit: 49 gives 0 + 1 = 1,
// 150 gives 3 + 1 = 4, and 480 would give 10 but stays at 5.
TEST_F(QuizTest, TheScoreBecomesStarsAtTheFiftyPointSteps) {
    struct Row {
        int score;
        int stars;
    };
    const Row rows[] = {{0, 1},   {49, 1},  {50, 2},  {99, 2},  {100, 3},
                        {149, 3}, {150, 4}, {199, 4}, {200, 5}, {480, 5}};
    for (const Row& r : rows) {
        setUp();
        SceneBermain3* q = openQuiz();
        stepTo(kFirstStep + 0.1);
        // Score and remaining time are set directly, so a row needs neither the answers nor the
        // full two minutes.
        q->score = r.score;
        q->timeLeft = 1;  // the next step ends the countdown
        stepWatching(*this, 3.0);
        EXPECT_EQ(GlobalVar::resultsStar, r.stars) << r.score;
        EXPECT_EQ(GlobalVar::resultsGame, 3);
        tearDown();
    }
    setUp();
}

// The stars are worked out at the hand-over, not when the clock reaches zero. The score of 40
// alone would give one star; the late right answer makes it 50, which gives two.
TEST_F(QuizTest, ARightAnswerAfterTheCountdownsEndStillScoresButBringsNoQuestion) {
    SceneBermain3* q = openQuiz();
    stepTo(kFirstStep + 0.1);
    q->score = 40;
    q->timeLeft = 1;
    stepTo(kFirstStep + 1.0 + 0.3);  // the countdown ended 0.2 s ago
    // Counted before the touch, so that any question built afterwards shows up as a difference.
    const size_t questions = effectCount("sfx/yang_manakah_gambar");
    ASSERT_FALSE(q->freeze);
    tapPicture(rightPicture());
    const std::vector<SceneChange> changes = stepWatching(*this, 3.0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(GlobalVar::resultsStar, 2);
    EXPECT_EQ(effectCount("sfx/yang_manakah_gambar"), questions);
}

// With no results screen to open, the time-out must leave the quiz running and log once, not on
// every tick. It must not block the way out either, so Home is tried afterwards.
TEST_F(QuizTest, WithoutAResultsScreenTheTimeOutLogsOnceAndHomeStillLeaves) {
    QuizTargetsTestAccess::useNoResults();
    SceneBermain3* q = openQuiz();
    stepTo(kFirstStep + 0.1);
    q->timeLeft = 1;
    EXPECT_TRUE(stepWatching(*this, 3.0).empty());
    EXPECT_EQ(logs->count("SceneResult is not in this build"), 1u);
    EXPECT_EQ(screenAs<SceneBermain3>(), q);
    tap(kHomeX, kHomeY);
    const std::vector<SceneChange> changes = stepWatching(*this, 2.0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NE(screenOf<SceneMenu>(changes[0].scene), nullptr);
}

// --- leaving ---------------------------------------------------------------------

enum class Press { HOME, BACK };

// The first press fixes the target and the moment: the menu, 0.5 s later. Later presses and the
// time-out may not move, repeat or redirect that. The touch counts differ because a second press
// still sounds after the back key but is silent after Home.
TEST_F(QuizTest, TheFirstDecisionToLeaveWinsAndTheScreenIsReplacedOnce) {
    struct Row {
        const char* what;
        double at;                   // first press (engine time)
        std::vector<Press> presses;  // 0.2 s apart
        size_t touches;
    };
    const Row rows[] = {
        {"Home twice", 5.0, {Press::HOME, Press::HOME}, 1},
        {"Home, then back", 5.0, {Press::HOME, Press::BACK}, 1},
        {"back twice", 5.0, {Press::BACK, Press::BACK}, 2},
        {"back, then Home", 5.0, {Press::BACK, Press::HOME}, 2},
        {"Home during the time-out wait", kTimeOut + 0.5, {Press::HOME}, 1},
        {"Home near the end of the wait", kTimeOut + 1.4, {Press::HOME}, 1},
        {"the time-out during Home's feedback", kTimeOut - 0.3, {Press::HOME}, 1},
        {"Home before the first question", 0.5, {Press::HOME, Press::BACK}, 1},
    };
    for (const Row& r : rows) {
        setUp();
        openQuiz();
        stepTo(r.at);
        // The quiz has already made sounds of its own by now, so both counts are taken just before
        // the first press and only the difference is judged.
        const size_t touchesBefore = effectCount("sfx/touch");
        const size_t recordsBefore = audio->records().size();
        std::vector<SceneChange> changes;
        for (Press p : r.presses) {
            if (p == Press::BACK) {
                back();
            } else {
                tap(kHomeX, kHomeY);
            }
            // With 0.2 s between presses, the second one falls inside the 0.5 s before the change.
            const std::vector<SceneChange> more = stepWatching(*this, 0.2);
            changes.insert(changes.end(), more.begin(), more.end());
        }
        const std::vector<SceneChange> more = stepWatching(*this, 3.0);
        changes.insert(changes.end(), more.begin(), more.end());
        ASSERT_EQ(changes.size(), 1u) << r.what;
        // Measured from the first press; a second press that restarted the wait would bring the
        // change at about 0.7 s.
        EXPECT_NEAR(changes[0].at, r.at + 0.5, kAbout) << r.what;
        EXPECT_NE(screenOf<SceneMenu>(changes[0].scene), nullptr) << r.what;
        EXPECT_EQ(changes[0].kind, TransitionScene::Kind::FADE) << r.what;
        EXPECT_FLOAT_EQ(changes[0].duration, 1.0f) << r.what;
        EXPECT_EQ(effectCount("sfx/touch") - touchesBefore, r.touches) << r.what;
        EXPECT_EQ(QuizTargetsTestAccess::resultsMade(), 0) << r.what;
        // Zero shows that the time-out never stored a result, even in the rows where the countdown
        // runs out before or during the wait to leave.
        EXPECT_EQ(GlobalVar::resultsStar, 0) << r.what;
        // Nothing of the quiz sounded after the decision but the touch.
        for (size_t i = recordsBefore; i < audio->records().size(); ++i) {
            const AudioRecord& rec = audio->records()[i];
            // Other audio events, such as those of the music, may follow the press; only effects
            // that start are judged.
            if (rec.event != AudioEvent::EffectStart) continue;
            EXPECT_NE(rec.path.find("sfx/touch"), std::string::npos) << r.what << ": " << rec.path;
        }
        tearDown();
    }
    setUp();
}

TEST_F(QuizTest, HomeWithTheSpokenNamePendingSilencesIt) {
    SceneBermain3TestAccess::script({0, 1, 2, 0});
    openQuiz();
    stepTo(kFirstQuestion + 1.0);  // the name is due at 1.8 s, the feedback ends at 1.5 s
    tap(kHomeX, kHomeY);
    // Stepping to 3.0 s passes the moment at 1.8 s when the name was due, so its silence is a real
    // result and not merely a check made too early.
    stepWatching(*this, 2.0);
    EXPECT_EQ(effectCount("sfx/benda_boneka"), 0u);
    EXPECT_EQ(effectCount("sfx/timetick"), 0u);
    EXPECT_FALSE(musicPlaying());
    EXPECT_NE(screenAs<SceneMenu>(), nullptr);
}

}  // namespace

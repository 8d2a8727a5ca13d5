// The results screen: stars and their sounds, the word, the buttons, Replay
// by game, and one hand-over whatever is pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/SceneBermain1.h"
#include "games/SceneBermain3.h"
#include "games/SceneResult.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Transition.h"
#include "services/ButtonFeedback.h"
#include "services/GlobalVar.h"
#include "shell/SceneMenu.h"
#include "tests/games/GameFixture.h"

using namespace engine;
using namespace screentest;

namespace {

std::string resultVoice(int n) { return "sfx/result" + std::to_string(n); }

// The press bounce before a button's way out.
double feedback() { return ButtonFeedback::duration(ButtonFeedback::press()); }

// Star k, counted from 0, pops at 1.0 + 0.5 * k seconds, and the final step with the word and the
// buttons follows at 1.0 + 0.5 * n. With n = 3 the stars come at 1.0, 1.5 and 2.0 s and the word
// at 2.5 s. The buttons then need 0.5 s to grow.
TEST_F(GameTest, StarsPopWithTheirSoundsAndTheWordFollows) {
    for (int n = 1; n <= 5; ++n) {
        const double start = openResult(n, 1);
        SceneResult* screen = result();
        ASSERT_NE(screen, nullptr);
        const double final = 1.0 + 0.5 * n;
        // One tick before the final step neither the buttons nor the word may show, which pins the
        // step from below; the checks after it pin it from above.
        stepTo(start + final - kTick);
        EXPECT_EQ(screen->buttonHome->getScale(), 0.f) << n;
        EXPECT_EQ(screen->resultWord->getContentSize().width, 0.f) << n;
        step(kTick);
        stepTo(start + final + 0.5 + kTick);
        EXPECT_EQ(screen->buttonHome->getScale(), 1.f) << n;
        EXPECT_EQ(screen->buttonReplay->getScale(), 1.f) << n;
        step(1.0);

        const auto stars = effects("sfx/star");
        // The fifth star plays "sfx/starall" in place of "sfx/star", so the ordinary sound is
        // heard four times at most, and with n = 5 the special one comes at 1.0 + 0.5 * 4 = 3.0 s.
        ASSERT_EQ(stars.size(), static_cast<size_t>(std::min(n, 4))) << n;
        for (size_t k = 0; k < stars.size(); ++k) EXPECT_NEAR(stars[k].at - start, 1.0 + 0.5 * k, 0.02) << n;
        const auto all = effects("sfx/starall");
        ASSERT_EQ(all.size(), n == 5 ? 1u : 0u);
        if (n == 5) {
            EXPECT_NEAR(all[0].at - start, 3.0, 0.02);
        }
        // All five voices are counted, so a wrong word spoken beside the right one is noticed too.
        for (int other = 1; other <= 5; ++other) {
            const auto word = effects(resultVoice(other));
            ASSERT_EQ(word.size(), other == n ? 1u : 0u) << n << " " << other;
            if (other == n) {
                EXPECT_NEAR(word[0].at - start, final, 0.02) << n;
            }
        }
        // The word picture of this count, grown; the stars above n stay hidden.
        EXPECT_EQ(screen->resultWord->getContentSize().width, 100.f + n) << n;
        EXPECT_EQ(screen->resultWord->getScale(), 1.f) << n;
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(screen->stars[k - 1]->getScale(), k <= n ? 1.f : 0.f) << n << " " << k;
        EXPECT_NE(screen->glow1->getRotation(), 0.f);
        EXPECT_NE(screen->glow2->getRotation(), 0.f);
        EXPECT_EQ(effectCount("sfx/applause"), 1u);
    }
}

// Zero shows no stars, and its buttons never grow, not even after five more seconds. Counts above
// five show all five stars and a negative one shows none; in both cases the buttons start growing
// at once. None of these counts has a word picture or a voice.
TEST_F(GameTest, CountsTheGamesDoNotGiveShowAtMostFiveStars) {
    struct Row {
        int n;
        size_t stars;      // "sfx/star" plays
        size_t starAll;    // "sfx/starall" plays
        bool buttonsSoon;  // the final step at once
    };
    const Row rows[] = {{0, 0, 0, false}, {6, 4, 1, true}, {40, 4, 1, true}, {-1, 0, 0, true}};
    for (const Row& r : rows) {
        const double start = openResult(r.n, 1);
        SceneResult* screen = result();
        // The buttons take 0.5 s to grow, so at 0.6 s they are full size only if the final step
        // came right at the start.
        stepTo(start + 0.6);
        EXPECT_EQ(screen->buttonHome->getScale(), r.buttonsSoon ? 1.f : 0.f) << r.n;
        step(5.0);
        EXPECT_EQ(effectCount("sfx/star"), r.stars) << r.n;
        EXPECT_EQ(effectCount("sfx/starall"), r.starAll) << r.n;
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(effectCount(resultVoice(k)), 0u) << r.n;
            EXPECT_EQ(screen->stars[k - 1]->getScale(), r.stars > 0 ? 1.f : 0.f) << r.n;
        }
        EXPECT_EQ(screen->resultWord->getContentSize().width, 0.f) << r.n;
        EXPECT_EQ(screen->buttonReplay->getScale(), r.buttonsSoon ? 1.f : 0.f) << r.n;
        // The back key leaves in every case.
        back();
        // The back key changes the scene within 0.2 s, without waiting for a button's press
        // feedback.
        EXPECT_EQ(stepCountingScenes(0.2), 1) << r.n;
        EXPECT_NE(screenAs<SceneMenu>(), nullptr) << r.n;
    }
}

// Touches at 1.7 and 1.95 s meet buttons that are still growing and must be ignored without a
// sound. The one at 2.1 s counts, and those at 2.2 and 2.3 s must not sound again because the way
// out is already chosen.
TEST_F(GameTest, ButtonsAnswerOnlyOnceFullyGrown) {
    const double start = openResult(1, 1);
    // One star: the buttons grow from 1.5 s to 2.0 s.
    struct Row {
        double at;
        size_t touches;
    };
    const Row rows[] = {{1.0, 0}, {1.7, 0}, {1.95, 0}, {2.1, 1}, {2.2, 1}, {2.3, 1}};
    int changes = 0;
    for (const Row& r : rows) {
        // Row times count from the opening of the screen, so only the part not yet stepped is
        // added here. Scene changes are counted during these steps as well, so an early hand-over
        // is not missed.
        changes += stepCountingScenes(start + r.at - now());
        tap(kResultHomeX, kResultButtonsY);
        changes += stepCountingScenes(kTick);
        EXPECT_EQ(effectCount("sfx/touch"), r.touches) << r.at;
    }
    EXPECT_EQ(changes, 0);  // the press's feedback still runs
    changes += stepCountingScenes(2.0);
    EXPECT_EQ(changes, 1);
    EXPECT_NE(screenAs<SceneMenu>(), nullptr);
}

TEST_F(GameTest, ReplayStartsTheGameThatEnded) {
    struct Row {
        int game;
        bool leaves;  // the card game never ends here: no way out by Replay
    };
    const Row rows[] = {{1, true}, {3, true}, {2, false}};
    for (const Row& r : rows) {
        openResult(2, r.game, 3.0);
        writeRunAssets();
        SceneResult* screen = result();
        tap(kResultReplayX, kResultButtonsY);
        // Two ticks past the feedback the scene has been replaced but its fade has barely begun,
        // so the transition can still be inspected.
        step(feedback() + 2 * kTick);
        if (r.leaves) {
            ASSERT_NE(Director::getInstance()->getRunningTransition(), nullptr);
            EXPECT_EQ(Director::getInstance()->getRunningTransition()->getKind(), TransitionScene::Kind::FADE);
            EXPECT_FLOAT_EQ(Director::getInstance()->getRunningTransition()->getDuration(), 1.0f);
            // The change to the game took place in the step above; the end of the fade must not
            // count as another.
            EXPECT_EQ(stepCountingScenes(2.0), 0);
            EXPECT_EQ(screenAs<SceneBermain1>() != nullptr, r.game == 1) << r.game;
            EXPECT_EQ(screenAs<SceneBermain3>() != nullptr, r.game == 3) << r.game;
            continue;
        }
        // The same screen object must still be there. Replay without a target must not use up the
        // one way out, which is why Home is tried next.
        EXPECT_EQ(screenAs<SceneResult>(), screen) << r.game;
        // Home still leads to the main menu, through a fade of 1.0 s.
        tap(kResultHomeX, kResultButtonsY);
        EXPECT_EQ(stepCountingScenes(feedback() + 2 * kTick), 1) << r.game;
        EXPECT_NE(screenAs<SceneMenu>(), nullptr) << r.game;
        EXPECT_FLOAT_EQ(Director::getInstance()->getRunningTransition()->getDuration(), 1.0f);
    }
}

// However the buttons and the back key follow each other, the first decision
// is the one way out.
TEST_F(GameTest, EveryWayOutReplacesTheScreenOnce) {
    enum Press { BACK, HOME, REPLAY };
    enum Target { MENU, GAME1 };
    struct Step {
        double at;
        Press press;
    };
    struct Row {
        const char* what;
        int stars;
        std::vector<Step> steps;
        Target target;
        size_t touches;
    };
    const std::vector<Row> rows = {
        {"back while the stars come", 5, {{1.2, BACK}}, MENU, 1},
        {"back twice", 5, {{1.2, BACK}, {1.25, BACK}}, MENU, 1},
        {"back after the final step", 1, {{3.0, BACK}}, MENU, 1},
        {"Replay, then back", 1, {{3.0, REPLAY}, {3.1, BACK}}, GAME1, 1},
        {"Replay, then Home", 1, {{3.0, REPLAY}, {3.1, HOME}}, GAME1, 1},
        {"Home, then Replay and back", 1, {{3.0, HOME}, {3.2, REPLAY}, {3.3, BACK}}, MENU, 1},
        {"back, then Replay", 1, {{3.0, BACK}, {3.05, REPLAY}}, MENU, 1},
        {"back after Replay's leave", 1, {{3.0, REPLAY}, {3.6, BACK}}, GAME1, 1},
    };
    for (const Row& r : rows) {
        const double start = openResult(r.stars, 1);
        writeRunAssets();
        int changes = 0;
        for (const Step& s : r.steps) {
            changes += stepCountingScenes(start + s.at - now());
            switch (s.press) {
                case BACK: back(); break;
                case HOME: tap(kResultHomeX, kResultButtonsY); break;
                case REPLAY: tap(kResultReplayX, kResultButtonsY); break;
            }
        }
        // Long enough for the feedback and the fade to finish, so a second hand-over that was
        // merely delayed is counted too.
        changes += stepCountingScenes(3.0);
        EXPECT_EQ(changes, 1) << r.what;
        EXPECT_EQ(screenAs<SceneMenu>() != nullptr, r.target == MENU) << r.what;
        EXPECT_EQ(screenAs<SceneBermain1>() != nullptr, r.target == GAME1) << r.what;
        EXPECT_EQ(effectCount("sfx/touch"), r.touches) << r.what;
    }
}

// The first star sounds at 1.0 s and back is pressed at 1.2 s. Stars two and three, due at 1.5 and
// 2.0 s, fall within the fade and must stay silent although the old screen is still drawn.
TEST_F(GameTest, ALeftResultsScreenKeepsTurningButSoundsNoMore) {
    const double start = openResult(5, 1);
    SceneResult* screen = result();
    stepTo(start + 1.2);
    back();
    step(kTick);
    ASSERT_NE(Director::getInstance()->getRunningTransition(), nullptr);
    step(0.9);  // star 2 and 3 were due meanwhile
    EXPECT_EQ(effectCount("sfx/star"), 1u);
    EXPECT_EQ(effectCount("sfx/result5"), 0u);

    // The glows keep turning while the screen fades out.
    const double again = openResult(1, 1, 2.1);
    screen = result();
    tap(kResultHomeX, kResultButtonsY);
    stepTo(again + 2.7);
    ASSERT_NE(Director::getInstance()->getRunningTransition(), nullptr);
    const float turned = screen->glow1->getRotation();
    // The short step stays inside the fade, while the old screen still exists; `screen` must not
    // be used once the transition is over.
    step(0.2);
    EXPECT_NE(screen->glow1->getRotation(), turned);
}

}  // namespace

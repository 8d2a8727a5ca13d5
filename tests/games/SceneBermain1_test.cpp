// The obstacle run: crash geometry, rows, scrolling, steering, the
// countdown, the stars won and the one hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "games/SceneBermain1.h"
#include "games/SceneResult.h"
#include "platform/engine/render/Label.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "services/GlobalVar.h"
#include "shell/SceneMenu.h"
#include "tests/games/GameFixture.h"

using namespace engine;
using namespace screentest;

// Opens the run's private parts to the tests. Pictures go in through the game's own addRowPicture,
// so the collision walk finds them just as it finds spawned ones.
struct SceneBermain1TestAccess {
    static bool crashed(const SceneBermain1& s) { return s._crashed; }
    static bool leaving(const SceneBermain1& s) { return s._handOver.isLeft(); }
    // A row picture made and tagged as the rows make theirs.
    static Sprite* place(SceneBermain1& s, const char* file, float scale, float x, float y) {
        return s.addRowPicture(file, scale, x, y);
    }
};

namespace {

using Access = SceneBermain1TestAccess;

// Scale tells the pictures apart as much as the file does: a star waiting to be collected has
// 0.99, a collected one 0.98 and an obstacle 1.0. Tests that place pictures must pass the matching
// scale.
const char* const kStar = "SceneBermain1/HalangBintang.png";
const char* const kObstacle = "SceneBermain1/HalangRintangan1.png";  // 60 x 40
const char* const kNoPicture = "SceneBermain1/Missing.png";

// The four newest children of the layer: the row just spawned.
std::vector<Node*> lastRow(const SceneBermain1* game) {
    // Reads the tail of the child list, so it has to be called straight after a row is spawned,
    // with at least four children present.
    const auto& children = game->getChildren();
    return std::vector<Node*>(children.end() - 4, children.end());
}

// Counts the tags 1 to 19 in use. Two pictures sharing a tag count as one, so the number is exact
// only while at most 19 row pictures exist.
int rowPictures(const SceneBermain1* game) {
    int n = 0;
    for (int tag = 1; tag <= 19; ++tag) n += game->getChildByTag(tag) ? 1 : 0;
    return n;
}

// A hit needs an overlap with the kite's box and with the marker's rectangle. At x 385 the
// obstacle ends at 385 + 30 = 415, short of 418, so it misses; at 389 it ends at 419 and hits. At
// y 280 its lower edge is 260, above the kite's 252.5, so it misses although the rectangle reaches
// that far.
TEST_F(GameTest, CrashGeometryCountsOnlyTheMarkersPartOfTheKite) {
    // Kite 88 x 131 at (418, 187): box x 374..462, y 121.5..252.5. The crash
    // rectangle starts (44, 65.5) into it, at (418, 187).
    struct Row {
        const char* what;
        const char* file;
        float scale;
        float x, y;  // obstacle centre; the obstacle is 60 x 40
        bool crash;
        int score;
    };
    const Row rows[] = {
        {"upper right quarter", kObstacle, 1.0f, 440, 230, true, 0},
        {"left strip only (right edge 415)", kObstacle, 1.0f, 385, 230, false, 0},
        {"one unit past the left strip", kObstacle, 1.0f, 389, 230, true, 0},
        {"bottom strip only (top edge 186)", kObstacle, 1.0f, 440, 166, false, 0},
        {"one unit past the bottom strip", kObstacle, 1.0f, 440, 168, true, 0},
        {"lower left corner", kObstacle, 1.0f, 387, 150, false, 0},
        {"over the right edge", kObstacle, 1.0f, 485, 230, true, 0},
        {"in the rectangle but above the kite", kObstacle, 1.0f, 440, 280, false, 0},
        {"a star there is collected", kStar, 0.99f, 440, 230, false, 10},
        {"a stand-in obstacle never hits", kNoPicture, 1.0f, 418, 187, false, 0},
    };
    for (const Row& r : rows) {
        // A crash and a score stay with the run, so each row needs a new one.
        openRun(0.5);
        SceneBermain1* game = run1();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->marker->getPosition(), Vec2(44, 65.5f));
        EXPECT_EQ(game->marker->getTag(), 1);
        EXPECT_EQ(game->marker->getOpacity(), 0);
        Access::place(*game, r.file, r.scale, r.x, r.y);
        // Called directly rather than by stepping, so the picture is judged exactly where it was
        // placed, before any scrolling.
        game->cekCollision();
        EXPECT_EQ(Access::crashed(*game), r.crash) << r.what;
        // The time-out leaves the same closing mode, 2, so _crashed is what tells the two endings
        // apart.
        EXPECT_EQ(game->closingMode, r.crash ? 2 : 0) << r.what;
        EXPECT_EQ(game->score, r.score) << r.what;
    }
}

TEST_F(GameTest, AStarCountsOnceSoundsAndThenLeaves) {
    openRun(0.5);
    SceneBermain1* game = run1();
    std::vector<Sprite*> stars;
    // The five stars stand 10 apart from x 400 to 440, and all of them overlap the crash
    // rectangle, so one walk collects them together for 5 x 10 points.
    for (int i = 0; i < 5; ++i) stars.push_back(Access::place(*game, kStar, 0.99f, 400 + 10 * i, 200));
    game->cekCollision();
    game->cekCollision();  // the collected stars (scale 0.98) count no more
    EXPECT_EQ(game->score, 50);
    EXPECT_EQ(game->labelNilai->getString(), "0050");
    EXPECT_FLOAT_EQ(stars[0]->getScale(), 0.98f);
    const double picked = now();
    // The star sound is due 0.3 s after the pick-up and the star is removed after that; 0.4 s
    // covers both.
    step(0.4);
    auto played = effects("sfx/star");
    ASSERT_EQ(played.size(), 5u);  // each before its star went
    EXPECT_NEAR(played[0].at - picked, 0.3, 0.03);
    EXPECT_EQ(rowPictures(game), 0);
}

// The star between the two obstacles shows that the walk goes on after a crash and still scores,
// while the second obstacle must not start the crash effects over again.
TEST_F(GameTest, ASecondObstacleInTheSameStepDoesNotCrashAgain) {
    openRun(0.5);
    SceneBermain1* game = run1();
    // In the order of the walk: obstacle, star, obstacle.
    Access::place(*game, kObstacle, 1.0f, 440, 230);
    Sprite* star = Access::place(*game, kStar, 0.99f, 400, 200);
    Access::place(*game, kObstacle, 1.0f, 450, 240);
    game->cekCollision();
    EXPECT_EQ(game->score, 10);
    EXPECT_EQ(game->kite->getNumberOfRunningActions(), 1u);  // one jump
    // The second obstacle did not stop the star's flight again.
    EXPECT_EQ(star->getNumberOfRunningActions(), 1u);
    // The opening already plays this sound, so the crash is counted from a baseline.
    const size_t nubruk = effectCount("sfx/Nubruk");  // one from the opening
    step(0.4);
    EXPECT_EQ(effectCount("sfx/star"), 1u);
    // The pictures were tagged in the order they were placed, so tag 2 is the star, which must be
    // gone by now.
    EXPECT_EQ(game->getChildByTag(2), nullptr);
    EXPECT_EQ(stepCountingScenes(3.0), 1);
    EXPECT_EQ(effectCount("sfx/Nubruk"), nubruk + 1);
    EXPECT_NE(result(), nullptr);
    EXPECT_EQ(GlobalVar::resultsGame, 1);
    // The 10 points lie below the first limit of 50, which still earns one star.
    EXPECT_EQ(GlobalVar::resultsStar, 1);
}

TEST_F(GameTest, RowsOneToSixtyFollowTheLimitsAndTheDraws) {
    openRun(0.5);
    SceneBermain1* game = run1();
    // Obstacles come every 4th row up to 20, every 3rd up to 29, every 2nd up to 49, and in each
    // row from 50 on. That makes 29 rows and so 58 draws.
    const std::set<int> obstacleRows = {4,  8,  12, 16, 20, 23, 26, 29, 31, 33, 35, 37, 39, 41,
                                        43, 45, 47, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60};
    const float lanes[] = {236, 419, 607, 790};
    seedRows(20240601);
    // The test makes the draws itself and then seeds again, so the game must meet the same
    // sequence. A star row that drew a number, or a lane drawn after its type, would shift
    // everything that follows.
    std::vector<int> draws;  // the same generator, replayed: lane, then type
    for (int row = 1; row <= 60; ++row)
        if (obstacleRows.count(row)) {
            draws.push_back(std::rand() % 4);
            draws.push_back(std::rand() % 3);
        }
    seedRows(20240601);
    size_t draw = 0;
    int tag = 1;
    for (int row = 1; row <= 60; ++row) {
        game->randomBintangObstacle();
        EXPECT_EQ(game->rowCount, row);
        const bool obstacle = obstacleRows.count(row) > 0;
        // In a star row the lane is -1, which matches no column, so all four pictures are expected
        // to be stars.
        const int lane = obstacle ? draws[draw] : -1;
        const int type = obstacle ? draws[draw + 1] : -1;
        if (obstacle) draw += 2;
        const std::vector<Node*> pictures = lastRow(game);
        for (int i = 0; i < 4; ++i) {
            Node* p = pictures[i];
            EXPECT_EQ(p->getTag(), tag) << "row " << row;
            // Tags run from 1 to 19 and wrap without regard to rows: the fifth row gets 17, 18, 19
            // and 1.
            tag = tag == 19 ? 1 : tag + 1;
            EXPECT_EQ(p->getPositionX(), lanes[i]) << "row " << row;
            EXPECT_EQ(p->getPositionY(), obstacle ? 828.f : 868.f) << "row " << row;
            EXPECT_EQ(p->getLocalZOrder(), 0);
            if (i == lane) {
                EXPECT_EQ(p->getScale(), 1.0f) << "row " << row;
                EXPECT_EQ(p->getContentSize().width, kObstacleWidths[type]) << "row " << row;
            } else {
                EXPECT_EQ(p->getScale(), 0.99f) << "row " << row;
                EXPECT_EQ(p->getContentSize().width, 50.f) << "row " << row;
            }
        }
        // Cleared row by row, so old pictures do not pile up under reused tags.
        for (Node* p : pictures) game->removeChild(p, true);
    }
    // Shows that every replayed draw was matched with an obstacle row.
    EXPECT_EQ(draw, draws.size());
}

// The fraction of the speed is dropped before adding, so 2.999 moves the distance from 10 to 12.
// Reaching 500 spawns a row and sets the distance to 0 without carrying the excess: 490 + 12 = 502
// becomes 0, not 2.
TEST_F(GameTest, EachStepAddsTheWholePartOfTheSpeed) {
    openRun(0.5);
    SceneBermain1* game = run1();
    struct Row {
        float speed;
        int distance;
        int after;
        bool row;
    };
    const Row rows[] = {
        {2.0f, 0, 2, false},   {2.9f, 0, 2, false},  {2.999f, 10, 12, false}, {3.0f, 10, 13, false},
        {12.8f, 100, 112, false}, {2.9f, 497, 499, false}, {2.0f, 498, 0, true}, {12.8f, 490, 0, true},
    };
    for (const Row& r : rows) {
        game->scrollSpeed = r.speed;
        game->distance = r.distance;
        const int before = game->rowCount;
        // The zero time step shows that scrolling goes by calls and not by elapsed time.
        game->updateGame(0.f);
        EXPECT_EQ(game->distance, r.after) << r.speed << " from " << r.distance;
        EXPECT_EQ(game->rowCount - before, r.row ? 1 : 0) << r.speed << " from " << r.distance;
        EXPECT_FLOAT_EQ(game->scrollSpeed, r.speed + 0.0015f);
    }
}

// The speed starts at 2 and grows by 0.0015 a step. After 250 steps it is 2.375, whose whole part
// is still 2, so the distance reaches 500 on exactly step 250.
TEST_F(GameTest, TheFirstRowComesOnTheTwoHundredFiftiethStep) {
    const double start = openRun(0.0);
    SceneBermain1* game = run1();
    stepTo(start + 1.5);
    ASSERT_FALSE(game->freeze);
    int steps = 0;
    // The limit of 400 ends the loop even if no row ever comes.
    while (rowPictures(game) == 0 && steps < 400) {
        step(kTick);
        ++steps;
        if (steps == 249) {
            EXPECT_EQ(game->distance, 498);
        }
    }
    EXPECT_EQ(steps, 250);
    EXPECT_EQ(game->distance, 0);
    EXPECT_EQ(rowPictures(game), 4);
    EXPECT_NEAR(game->scrollSpeed, 2.0f + 250 * 0.0015f, 1e-4);
    // The new row starts at its place and moves from the next step on.
    const Node* first = game->getChildByTag(1);
    EXPECT_EQ(first->getPositionY(), 868.f);
    // Read before the step, since the step raises it afterwards. Pictures move by the full speed,
    // fraction included, unlike the distance counter.
    const float speed = game->scrollSpeed;
    step(kTick);
    EXPECT_FLOAT_EQ(first->getPositionY(), 868.f - speed);
}

// A copy that falls to -1152 or lower is lifted by 2304, three heights of 768. From -1151 at speed
// 2 it reaches -1153 and lands at 1151. At most one copy is lifted per step, tried in the order 1,
// 2, 3.
TEST_F(GameTest, BackgroundsRecycleOneAtATimeInOrder) {
    openRun(0.5);
    SceneBermain1* game = run1();
    struct Row {
        float before[3];
        float after[3];  // at speed 2
    };
    const Row rows[] = {
        {{1152, 384, -384}, {1150, 382, -386}},
        {{-1151, 1153, 385}, {1151, 1151, 383}},      // reaches -1153: up by 2304
        {{-1150, 1154, 386}, {-1152 + 2304, 1152, 384}},  // exactly -1152 counts
        {{-1151, 500, -1151}, {1151, 498, -1153}},    // two due: the first only
        {{1151, 498, -1153}, {1149, 496, 1149}},      // the other one next step
        {{300, -1200, -1200}, {298, 1102, -1202}},    // 2 before 3
    };
    Sprite* bg[] = {game->background1, game->background2, game->background3};
    for (const Row& r : rows) {
        for (int i = 0; i < 3; ++i) bg[i]->setPositionY(r.before[i]);
        // Set again for each row, because updateGame raises the speed on every call.
        game->scrollSpeed = 2.0f;
        game->updateGame(0.f);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(bg[i]->getPositionY(), r.after[i]) << r.before[i];
    }
    // In a real run the three copies keep tiling, 768 apart.
    openRun(40.0, false);
    game = run1();
    std::vector<float> ys = {game->background1->getPositionY(), game->background2->getPositionY(),
                             game->background3->getPositionY()};
    // Recycling changes which copy is lowest, so the heights are sorted before the gaps are
    // measured.
    std::sort(ys.begin(), ys.end());
    EXPECT_NEAR(ys[1] - ys[0], 768.f, 0.05f);
    EXPECT_NEAR(ys[2] - ys[1], 768.f, 0.05f);
    EXPECT_GT(ys[0], -1152.f - game->scrollSpeed);
    EXPECT_LE(ys[2], 1152.f + 2.f);
}

// Each limit, 50, 200, 400 and 800, is tried with the score just below it and the score on it: 199
// earns two stars, 200 earns three.
TEST_F(GameTest, StarsWonFollowTheScore) {
    struct Row {
        int score;
        int stars;
    };
    const Row rows[] = {{0, 1},   {49, 1},  {50, 2},  {199, 2}, {200, 3},
                        {399, 3}, {400, 4}, {799, 4}, {800, 5}, {5000, 5}};
    for (const Row& r : rows) {
        openRun(2.0);
        SceneBermain1* game = run1();
        game->score = r.score;
        // With one second left, a single countdown step brings the time to 0 and ends the run,
        // which spares the test two minutes of stepping.
        game->timeLeft = 1;
        game->cekWaktu(1.0f);  // the countdown's last step
        EXPECT_EQ(stepCountingScenes(1.6), 1) << r.score;
        EXPECT_NE(result(), nullptr) << r.score;
        EXPECT_EQ(GlobalVar::resultsGame, 1);
        EXPECT_EQ(GlobalVar::resultsStar, r.stars) << r.score;
    }
}

// The hold belongs to the button and not to the finger: a second finger adds no speed, and lifting
// either one ends the movement for both.
TEST_F(GameTest, TwoFingersOnRightMoveTheKiteAtOneSpeedAndStopTogether) {
    openRun(1.6);
    SceneBermain1* game = run1();
    down(kRightX, kButtonsY, 0);
    down(kRightX, kButtonsY, 1);
    step(0.3);
    EXPECT_TRUE(game->rightHeld);
    EXPECT_FLOAT_EQ(game->buttonRight->getScale(), 0.8f);
    // In 0.3 s there are ten moves of 5 units, so 50; two holds running side by side would give
    // about 100.
    EXPECT_NEAR(game->kite->getPositionX(), kKiteX + 50, 6);  // 5 units per 0.03 s, once
    up(kRightX, kButtonsY, 1);
    step(kTick);
    const float stopped = game->kite->getPositionX();
    step(3.0);  // finger 0 still down: its hold has ended too
    EXPECT_FLOAT_EQ(game->kite->getPositionX(), stopped);
    EXPECT_FALSE(game->rightHeld);
    EXPECT_FLOAT_EQ(game->buttonRight->getScale(), 1.0f);
    up(kRightX, kButtonsY, 0);
    step(kTick);

    // Right and left at once: the end of either touch ends both holds.
    down(kRightX, kButtonsY, 2);
    down(kLeftX, kButtonsY, 3);
    step(0.2);
    EXPECT_TRUE(game->rightHeld && game->leftHeld);
    // Only the left finger is lifted, yet the right hold must end with it.
    up(kLeftX, kButtonsY, 3);
    step(kTick);
    EXPECT_FALSE(game->rightHeld || game->leftHeld);
    const float both = game->kite->getPositionX();
    step(1.0);
    EXPECT_FLOAT_EQ(game->kite->getPositionX(), both);
    up(kRightX, kButtonsY, 2);
    step(kTick);
}

TEST_F(GameTest, SteeringStopsAtTheBoundsAndSlidingOffTheButtonStopsIt) {
    openRun(1.6);
    SceneBermain1* game = run1();
    down(kRightX, kButtonsY);
    // The bound lies 394 units from the resting place, about 2.4 s at 5 units per 0.03 s, so the
    // kite has long arrived.
    step(4.0);
    EXPECT_FLOAT_EQ(game->kite->getPositionX(), 812.f);
    EXPECT_EQ(game->kite->getActionByTag(1), nullptr);
    EXPECT_TRUE(game->rightHeld);  // still held, but it moves no further
    up(kRightX, kButtonsY);
    down(kLeftX, kButtonsY);
    step(0.3);
    EXPECT_LT(game->kite->getPositionX(), 812.f);
    move(kLeftX + 300, kButtonsY);  // off the button
    step(kTick);
    const float left = game->kite->getPositionX();
    EXPECT_FLOAT_EQ(game->buttonLeft->getScale(), 1.0f);
    // Sliding off stops the kite and restores the button's size, but the held flag stays set while
    // the finger is down.
    EXPECT_TRUE(game->leftHeld);
    step(0.5);
    EXPECT_FLOAT_EQ(game->kite->getPositionX(), left);
    up(kLeftX + 300, kButtonsY);
    down(kLeftX, kButtonsY);
    // Crossing from one bound to the other is 600 units, about 3.6 s, so six seconds are ample.
    step(6.0);
    EXPECT_FLOAT_EQ(game->kite->getPositionX(), 212.f);
    up(kLeftX, kButtonsY);
    step(kTick);
    // Touches during the opening are not claimed.
    openRun(0.5);
    // At 0.5 s the run is still frozen, so this press must be ignored and not remembered for
    // later.
    down(kRightX, kButtonsY);
    step(0.3);
    EXPECT_FALSE(run1()->rightHeld);
    EXPECT_FLOAT_EQ(run1()->kite->getPositionX(), kKiteX);
}

TEST_F(GameTest, TheCountdownTicksFromSevenAndAHalfSecondsAndTheResultsComeAt128) {
    // The countdown is scheduled 6.5 s after the opening and a repeating
    // schedule first fires one interval later: its first step is at 7.5 s.
    const double start = openRun(0.0, false);
    SceneBermain1* game = run1();
    stepTo(start + 7.5 - kTick);
    // The label is filled by the first countdown step, so it still reads zero while 120 seconds
    // remain.
    EXPECT_EQ(game->labelWaktu->getString(), "00:00");
    EXPECT_EQ(game->timeLeft, 120);
    step(kTick);
    EXPECT_EQ(game->labelWaktu->getString(), "01:59");
    stepTo(start + 68.5);
    // The first step is at 7.5 s, so by 68.5 s there have been 62 of them, and 120 - 62 leaves 58.
    EXPECT_EQ(game->labelWaktu->getString(), "00:58");
    EXPECT_EQ(effectCount("sfx/timetick"), 0u);
    // The 120th step falls at 7.5 + 119 = 126.5 s; the extra tick keeps rounding from leaving it
    // out.
    stepTo(start + 126.5 + kTick);
    EXPECT_EQ(game->labelWaktu->getString(), "00:00");
    EXPECT_EQ(game->timeLeft, 0);
    // Scrolling runs from 1.5 s to 126.5 s, and 125 s at 60 steps a second are 7500 steps.
    EXPECT_NEAR(game->scrollSpeed, 2.0f + 0.0015f * 7500, 0.05f);
    auto ticks = effects("sfx/timetick");
    ASSERT_EQ(ticks.size(), 10u);  // from 9 down to 0
    // Nine seconds are left after 111 steps, at 7.5 + 110 = 117.5 s; from there one tick sounds
    // each second.
    for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i].at - start, 117.5 + i, 0.02);
    ASSERT_EQ(effectCount("sfx/timering"), 1u);
    EXPECT_EQ(game->closingMode, 2);
    EXPECT_FALSE(game->isScheduled("updateGame"));
    const float y = game->background1->getPositionY();
    // Stops two ticks short of the hand-over, so the next three ticks must contain it.
    stepTo(start + 128.0 - 2 * kTick);
    EXPECT_EQ(screenAs<SceneBermain1>(), game);
    EXPECT_FLOAT_EQ(game->background1->getPositionY(), y);  // the world stands still
    EXPECT_EQ(stepCountingScenes(3 * kTick), 1);
    EXPECT_NE(result(), nullptr);
    auto rings = effects("sfx/timering");
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_NEAR(rings[1].at - start, 128.0, 0.02);
}

TEST_F(GameTest, ACrashStopsTheCountdownAndLeadsToTheResults) {
    // By 8.6 s the countdown has stepped at 7.5 s and 8.5 s, which gives 01:58.
    const double start = openRun(8.6);
    SceneBermain1* game = run1();
    EXPECT_EQ(game->labelWaktu->getString(), "01:58");
    // Placed slightly higher than in the geometry test, as the tick that follows scrolls it down
    // before it is judged.
    Access::place(*game, kObstacle, 1.0f, 440, 232);
    step(kTick);
    ASSERT_TRUE(Access::crashed(*game));
    const double hit = now();
    EXPECT_FALSE(game->isScheduled("cekWaktu"));
    step(1.5);
    EXPECT_EQ(game->labelWaktu->getString(), "01:58");
    // The hand-over is due 1.6 s after the hit, so it falls between 1.5 s and 1.7 s.
    EXPECT_EQ(stepCountingScenes(0.2), 1);
    EXPECT_NE(result(), nullptr);
    auto nubruk = effects("sfx/Nubruk");
    ASSERT_EQ(nubruk.size(), 2u);  // opening and crash
    EXPECT_NEAR(nubruk[1].at - hit, 0.6, 0.03);
    EXPECT_NEAR(effects("sfx/timering").back().at - hit, 1.6, 0.03);
    (void)start;
}

// Every race between a run's end and Home: the first decision wins and the
// screen is replaced once.
TEST_F(GameTest, HomeAndTheRunsEndHandOverOnce) {
    enum Event { CRASH, HOME, BACK, TIME_OUT_SOON };
    struct Step {
        double at;  // seconds after the opening
        Event event;
    };
    struct Row {
        // A row lists its events in time order and gives the screen that must win, along with the
        // number of touch sounds expected.
        const char* what;
        std::vector<Step> steps;
        bool toResults;
        size_t touches;
    };
    // A crash at 3.0 s closes the run at about 4.6 s, so Home at 4.4 s still wins and at 4.7 s
    // comes too late. With two seconds left at 8.0 s, the countdown steps at 8.5 s and 9.5 s and
    // the results are due at 11.0 s, so Home at 9.3 s or 10.0 s comes first.
    const std::vector<Row> rows = {
        {"Home during the crash wait", {{3.0, CRASH}, {3.3, HOME}}, false, 1},
        {"Home late in the crash wait", {{3.0, CRASH}, {4.4, HOME}}, false, 1},
        {"a crash during Home's feedback", {{3.0, HOME}, {3.2, CRASH}}, false, 1},
        {"Home twice and the back key", {{3.0, HOME}, {3.1, HOME}, {3.2, BACK}}, false, 1},
        {"the back key in the opening", {{0.5, BACK}, {0.6, BACK}}, false, 2},
        {"the back key during the crash wait", {{3.0, CRASH}, {3.5, BACK}, {3.6, HOME}}, false, 2},
        {"Home just before the time-out", {{8.0, TIME_OUT_SOON}, {9.3, HOME}}, false, 1},
        {"Home in the time-out's wait", {{8.0, TIME_OUT_SOON}, {10.0, HOME}}, false, 1},
        {"Home after the crash closed", {{3.0, CRASH}, {4.7, HOME}, {4.7, BACK}}, true, 0},
        {"no press: the crash", {{3.0, CRASH}}, true, 0},
    };
    for (const Row& r : rows) {
        const double start = openRun(0.0);
        SceneBermain1* game = run1();
        int changes = 0;
        for (const Step& s : r.steps) {
            // Steps up to the event's time and counts changes on the way. Two events at the same
            // time, such as both at 4.7 s, follow each other with no steps between.
            changes += stepCountingScenes(start + s.at - now());
            switch (s.event) {
                case CRASH: Access::place(*game, kObstacle, 1.0f, 440, 232); break;
                case HOME: tap(kHomeX, kHomeY); break;
                case BACK: back(); break;
                case TIME_OUT_SOON: game->timeLeft = 2; break;  // 0 at the step after next
            }
        }
        // Long enough for the losing hand-over to show itself, had it not been cancelled; the
        // total must still be 1.
        changes += stepCountingScenes(5.0);
        EXPECT_EQ(changes, 1) << r.what;
        EXPECT_EQ(screenAs<SceneMenu>() != nullptr, !r.toResults) << r.what;
        EXPECT_EQ(result() != nullptr, r.toResults) << r.what;
        EXPECT_EQ(effectCount("sfx/touch"), r.touches) << r.what;
        EXPECT_EQ(effectsStillPlaying(), 0u) << r.what;
        EXPECT_FALSE(musicPlaying()) << r.what;
    }
}

TEST_F(GameTest, NothingOfTheRunRunsOrSoundsThroughTheFade) {
    openRun(7.0);
    SceneBermain1* game = run1();
    tap(kHomeX, kHomeY);
    step(0.3);
    Access::place(*game, kStar, 0.99f, 400, 200);
    // Collected 0.3 s after the tap, the star would sound at 0.6 s, but Home closes the run before
    // 0.55 s. The score counts at once, while the pending sound must be dropped.
    game->cekCollision();  // its sound would be due after the run has closed
    EXPECT_EQ(game->score, 10);
    step(0.25);  // Home's feedback ended: the run is closed
    EXPECT_TRUE(Access::leaving(*game));
    EXPECT_TRUE(game->freeze);
    EXPECT_FALSE(game->isScheduled("updateGame"));
    EXPECT_FALSE(game->isScheduled("cekWaktu"));
    const std::string label = game->labelWaktu->getString();
    // Counts the starts of all effects, so any sound begun during the fade is noticed, not just
    // the star's.
    const size_t starts = audio->count(AudioEvent::EffectStart);
    step(0.9);  // still fading
    EXPECT_EQ(audio->count(AudioEvent::EffectStart), starts);
    EXPECT_EQ(game->labelWaktu->getString(), label);
    EXPECT_EQ(effectCount("sfx/star"), 0u);
}

}  // namespace

// The memory card game: the level table, the deal, the preview, judging
// pairs, the celebration after level 6, and the one hand-over.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "games/SceneBermain2.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/scene/Scene.h"
#include "shell/SceneMenu.h"
#include "tests/games/CardGameFixture.h"

using namespace engine;
using namespace screentest;
using gametest::SceneChange;
using gametest::screenOf;
using gametest::stepWatching;

namespace {

// Sounds and hand-overs start on tick boundaries, so measured times are compared within this
// margin instead of for equality.
constexpr double kAbout = 0.05;  // a few ticks

// Cards are numbered row by row: card k stands at columns[k % n] and rows[k / n], n being the
// number of columns. Card 6 of level 3 has n = 4, so it takes column 2 (x 602) and row 1 (y 379).
// The product of the two list sizes must equal cards, which the layout test asserts before it
// indexes them.
struct LevelRow {
    int level;
    int cards;
    std::vector<float> columns;
    std::vector<float> rows;
    float cardScale;
    float pictureScale;
};

// Rows run from the larger y to the smaller, so the order of the numbers in both lists is part of
// what is tested. Card counts are even because pictures are dealt in pairs; level 6, with 32
// cards, needs all sixteen pictures.
const LevelRow kLevelRows[] = {
    {1, 4, {377, 627}, {514, 234}, 1.0f, 1.0f},
    {2, 6, {262, 502, 742}, {534, 234}, 0.9f, 0.9f},
    {3, 12, {202, 402, 602, 802}, {570, 379, 188}, 0.7f, 0.8f},
    {4, 18, {127, 277, 427, 577, 727, 877}, {564, 384, 204}, 0.6f, 0.7f},
    {5, 28, {142, 262, 382, 502, 622, 742, 862}, {601, 455, 309, 163}, 0.5f, 0.6f},
    {6, 32, {131, 237, 343, 449, 555, 661, 767, 873}, {601, 455, 313, 167}, 0.48f, 0.8f},
};

// Counts nodes by tag rather than trusting cardCount, so cards left behind by an earlier deal are
// seen too. If level 1's four cards stayed when level 2 is dealt, this would give 10 instead of 6.
// Children with tags outside the card range, whatever they are, are skipped.
int cardsOnScreen(const SceneBermain2* g) {
    int n = 0;
    for (Node* child : g->getChildren()) {
        const int tag = child->getTag();
        if (tag >= SceneBermain2::kCardTag && tag < SceneBermain2::kCardTag + SceneBermain2::kMaxCards) ++n;
    }
    return n;
}

// Sums the four praise sounds, so a test can ask how often praise was given without depending on
// which of the four was played.
size_t praises(const CardGameTest& t) {
    size_t n = 0;
    for (const char* name : {"sfx/true1", "sfx/true2", "sfx/true3", "sfx/true4"}) n += t.effectCount(name);
    return n;
}

TEST_F(CardGameTest, EachLevelStandsAsItsRowOfTheTableAndReplacesTheLastOne) {
    SceneBermain2* g = openCards();
    for (const LevelRow& row : kLevelRows) {
        dealLevel(row.level);
        // Fatal on mismatch, because the loop below uses row.cards to reach into the nodes and the
        // state array.
        ASSERT_EQ(g->cardCount, row.cards) << "level " << row.level;
        EXPECT_EQ(cardsOnScreen(g), row.cards) << "level " << row.level;
        EXPECT_FLOAT_EQ(g->cardScale, row.cardScale);
        EXPECT_FLOAT_EQ(g->pictureScale, row.pictureScale);
        const size_t columns = row.columns.size();
        // Checks the table itself: a mistyped column or row list fails here and not as a puzzling
        // position error below.
        ASSERT_EQ(columns * row.rows.size(), static_cast<size_t>(row.cards));
        for (int k = 0; k < row.cards; ++k) {
            Node* c = cardNode(k);
            ASSERT_NE(c, nullptr) << "level " << row.level << " card " << k;
            EXPECT_EQ(c->getPosition().x, row.columns[k % columns]) << "level " << row.level << " card " << k;
            EXPECT_EQ(c->getPosition().y, row.rows[k / columns]) << "level " << row.level << " card " << k;
            EXPECT_FLOAT_EQ(c->getScaleX(), row.cardScale);
            EXPECT_FLOAT_EQ(c->getScaleY(), row.cardScale);
            EXPECT_EQ(c->getLocalZOrder(), 0);
            EXPECT_EQ(g->cardState[k], 0);
            EXPECT_EQ(c->getChildrenCount(), 0u) << "a new card lies closed";
        }
        // Asks for the card one past the last, so a deal that makes too many cards is caught by
        // index as well as by count.
        EXPECT_EQ(cardNode(row.cards), nullptr);
    }
    // Back to the smallest level: the 32 cards of level 6 are gone.
    dealLevel(1);
    EXPECT_EQ(cardsOnScreen(g), 4);
    // An open card carries its face and, above it, its picture at the level's picture scale.
    step(0.3);
    // A closed card has no children, so this must hold before the picture node is fetched and
    // used. Card 0 opens 0.2 s into the preview, which makes 0.3 s enough.
    ASSERT_TRUE(hasFace(0));
    Node* picture = cardNode(0)->getChildByTag(1);
    EXPECT_FLOAT_EQ(picture->getScale(), 1.0f);
    EXPECT_EQ(picture->getPosition().x, 90.f);
    EXPECT_EQ(picture->getPosition().y, 120.f);
    // The face is child 0 and the picture child 1. Among siblings of equal z order the later
    // arrival is drawn on top, so the picture must be added after the face or it would be hidden.
    EXPECT_GT(picture->getOrderOfArrival(), cardNode(0)->getChildByTag(0)->getOrderOfArrival());
}

TEST_F(CardGameTest, EveryLevelDealsAllSixteenPicturesInOrderAndEachShownPictureTwice) {
    SceneBermain2* g = openCards();
    for (unsigned seed = 1; seed <= 250; ++seed) {
        for (const LevelRow& row : kLevelRows) {
            // Seeding before each deal, and not once per run, makes a failure repeatable from just
            // the seed and level in its message.
            SceneBermain2TestAccess::seedDeal(seed);
            dealLevel(row.level);
            // Sixteen distinct integers whose smallest is 0 and largest is 15 can only be 0 to 15,
            // each once. These three checks together prove that pictureOrder is a permutation.
            std::set<int> order(g->pictureOrder, g->pictureOrder + SceneBermain2::kMaxPictures);
            ASSERT_EQ(order.size(), 16u) << "seed " << seed;
            EXPECT_EQ(*order.begin(), 0);
            EXPECT_EQ(*order.rbegin(), 15);
            std::map<int, int> copies;
            for (int k = 0; k < g->cardCount; ++k) ++copies[g->cardPicture[k]];
            ASSERT_EQ(copies.size(), static_cast<size_t>(row.cards / 2)) << "seed " << seed << " level " << row.level;
            // The pictures in play are the first cards / 2 entries of pictureOrder: level 3 has 12
            // cards and uses entries 0 to 5. A picture that was not dealt reads as 0 from the map
            // and fails the comparison with 2.
            for (int i = 0; i < row.cards / 2; ++i)
                EXPECT_EQ(copies[g->pictureOrder[i]], 2) << "seed " << seed << " level " << row.level;
        }
    }
    // The same seed deals the same cards.
    SceneBermain2TestAccess::seedDeal(42);
    dealLevel(6);
    // A copy is needed, since the next deal overwrites cardPicture in place.
    const std::vector<int> first(g->cardPicture, g->cardPicture + 32);
    SceneBermain2TestAccess::seedDeal(42);
    dealLevel(6);
    EXPECT_EQ(std::vector<int>(g->cardPicture, g->cardPicture + 32), first);
}

TEST_F(CardGameTest, OpeningSpeaksThenDealsAndThePreviewShowsEveryCardForTwoSeconds) {
    SceneBermain2* g = openCards();
    EXPECT_TRUE(g->freeze);
    ASSERT_EQ(effects("sfx/title_bermain2").size(), 1u);
    EXPECT_EQ(music("sfx/gameplay").size(), 1u);
    stepTo(2.1);
    ASSERT_EQ(effects("sfx/quest_bermain_tebak_gambar").size(), 1u);
    EXPECT_NEAR(effects("sfx/quest_bermain_tebak_gambar")[0].at, 2.0, kAbout);
    stepTo(3.55);
    // The freeze is lifted about a second before the first deal. In between, level is already 1
    // while no card exists, so cardCount, not level, tells whether cards are on the table.
    EXPECT_FALSE(g->freeze);
    EXPECT_EQ(g->level, 1);
    EXPECT_EQ(g->cardCount, 0);
    stepTo(kFirstDeal + kTick);
    ASSERT_EQ(g->cardCount, 4);
    // Card k opens k/4 + 0.2 s into the preview and closes 2.4 s later.
    stepTo(kFirstDeal + 0.25);
    EXPECT_TRUE(hasFace(0));
    EXPECT_FALSE(hasFace(1));
    // Card 0 closes at 0.2 + 2.4 = 2.6 s, and card 3 opens at 0.95 s and closes at 3.35 s. Just
    // after 2.6 s one is shut and the other still open.
    stepTo(kFirstDeal + 2.65);
    EXPECT_FALSE(hasFace(0));
    EXPECT_TRUE(hasFace(3));
    const std::vector<Played> opens = effects("sfx/kartu_open");
    // Opening and closing a card play the same sound. That is why the fifth entry is card 0
    // closing, and why the finished preview counts 8 for four cards.
    ASSERT_EQ(opens.size(), 5u);  // four opened, card 0 closed again
    EXPECT_NEAR(opens[0].at, kFirstDeal + 0.2, kAbout);
    EXPECT_NEAR(opens[3].at, kFirstDeal + 0.95, kAbout);
    EXPECT_NEAR(opens[4].at, kFirstDeal + 2.6, kAbout);
    // Touches come back at 3.0 s while the last two cards are still open.
    stepTo(kFirstDeal + kPreview - 0.05);
    EXPECT_FALSE(g->canTouch);
    stepTo(kFirstDeal + kPreview + kTick);
    EXPECT_TRUE(g->canTouch);
    // Card 1 closed at 2.85 s; cards 2 and 3 close at 3.1 s and 3.35 s. The end of the touch lock
    // is therefore not the end of the preview, and code that handles a touch must cope with a card
    // whose closing turn is still due.
    EXPECT_FALSE(hasFace(1));
    EXPECT_TRUE(hasFace(2));
    EXPECT_TRUE(hasFace(3));
    stepTo(kFirstDeal + 3.4);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(hasFace(k)) << k;
    EXPECT_EQ(effectCount("sfx/kartu_open"), 8u);
}

TEST_F(CardGameTest, AWrongPairTurnsBackAndTheChildMayTryAgainAfterPointFourSeconds) {
    SceneBermain2* g = openCards();
    waitForRest(kFirstDeal);
    const int first = 0, second = strangerOf(0);
    // The preview has already played this sound, so the turns made by the touches are measured as
    // a difference.
    const size_t opensBefore = effectCount("sfx/kartu_open");
    tapCard(first);
    step(kTick);
    const double tapped = now();
    tapCard(second);
    step(kTick);
    // The lock comes on with the second card, not with the check 0.7 s later; otherwise a third
    // card could be turned while two are waiting.
    EXPECT_EQ(g->openCount, 2);
    EXPECT_FALSE(g->canTouch);
    EXPECT_EQ(g->cardState[first], 1);
    EXPECT_EQ(g->cardState[second], 1);
    step(0.45);
    EXPECT_TRUE(hasFace(first));
    EXPECT_TRUE(hasFace(second));
    EXPECT_EQ(effectCount("sfx/kartu_open"), opensBefore + 2);
    // Judged 0.7 s after the second card is touched.
    stepTo(tapped + 0.7 + 2 * kTick);
    ASSERT_EQ(effectCount("sfx/kartu_back"), 1u);
    const double check = effects("sfx/kartu_back")[0].at;
    EXPECT_NEAR(check, tapped + 0.7, kAbout);
    // The states and openCount are reset at the check itself, while the faces go away during the
    // turn that follows. For a moment a card counts as closed though its picture is still visible,
    // which is why touches stay locked until 0.4 s after the check.
    EXPECT_EQ(g->openCount, 0);
    EXPECT_EQ(g->cardState[first], 0);
    EXPECT_EQ(g->cardState[second], 0);
    EXPECT_EQ(effectCount("sfx/kartu_wrong"), 0u);
    stepTo(check + 0.25);
    EXPECT_FALSE(hasFace(first));
    EXPECT_FALSE(hasFace(second));
    stepTo(check + 0.35);
    EXPECT_FALSE(g->canTouch);
    stepTo(check + 0.4 + 2 * kTick);
    EXPECT_TRUE(g->canTouch);
    // The turn must give the card its full width back; level 1 has card scale 1.0.
    EXPECT_FLOAT_EQ(cardNode(second)->getScaleX(), 1.0f);
    EXPECT_EQ(effectCount("sfx/star"), 0u);
}

TEST_F(CardGameTest, ARightPairStaysOpenAndStarsHalfASecondLater) {
    SceneBermain2* g = openCards();
    waitForRest(kFirstDeal);
    const int first = 0, second = twinOf(0);
    tapCard(first);
    step(kTick);
    tapCard(second);
    step(kTick);
    // Read one tick after the second touch, so the check falls slightly before tapped + 0.7. The
    // other waits allow for it with extra ticks, and the time comparison with kAbout.
    const double tapped = now();
    stepTo(tapped + 0.7 + kTick);
    // State 2 marks a matched card, as 0 marks a closed one and 1 an open one awaiting judgement.
    EXPECT_EQ(g->cardState[first], 2);
    EXPECT_EQ(g->cardState[second], 2);
    EXPECT_GT(cardNode(first)->getChildByTag(1)->getNumberOfRunningActions(), 0u) << "the picture jumps";
    EXPECT_EQ(effectCount("sfx/kartu_back"), 0u);
    stepTo(tapped + 0.7 + 0.45);
    EXPECT_FALSE(g->canTouch);
    EXPECT_EQ(effectCount("sfx/star"), 0u);
    stepTo(tapped + 0.7 + 0.5 + 2 * kTick);
    ASSERT_EQ(effectCount("sfx/star"), 1u);
    EXPECT_NEAR(effects("sfx/star")[0].at, tapped + 1.2, kAbout);
    EXPECT_TRUE(g->canTouch);
    EXPECT_EQ(praises(*this), 0u) << "the level is not cleared yet";
    step(1.0);
    EXPECT_TRUE(hasFace(first));
    EXPECT_TRUE(hasFace(second));
    // 120 is the picture's resting height inside its card, so a jump that did not return to its
    // start would show here.
    EXPECT_EQ(cardNode(first)->getChildByTag(1)->getPosition().y, 120.f) << "the jump lands in place";

    // The second pair clears level 1: praise at the check, star 0.5 s later, level 2 1.0 s later.
    int rest = 1;
    while (rest == second) ++rest;
    // Level 1 has two pairs, so the lowest card outside the first pair and its twin are the two
    // cards left.
    tapCard(rest);
    step(kTick);
    tapCard(twinOf(rest));
    step(kTick);
    const double last = now();
    stepTo(last + 0.7 + 2 * kTick);
    ASSERT_EQ(praises(*this), 1u);
    // The level number advances at the check, but the old four cards stay until the next deal a
    // second later. During that second level and cardCount belong to different levels.
    EXPECT_EQ(g->level, 2);
    stepTo(last + 0.7 + 0.9);
    EXPECT_EQ(g->cardCount, 4);
    EXPECT_EQ(effectCount("sfx/star"), 2u);
    stepTo(last + 0.7 + 1.0 + 2 * kTick);
    EXPECT_EQ(g->cardCount, 6);
    EXPECT_EQ(cardsOnScreen(g), 6);
    EXPECT_FALSE(g->canTouch) << "the new level previews first";
}

TEST_F(CardGameTest, TouchesThatFindNoClosedCardTurnNothing) {
    // Each row names a touch that must be ignored and the situation that leads to it. The negative
    // targets are codes resolved after the deal, since which cards match depends on the shuffle.
    struct Row {
        const char* what;
        bool waitForTouches;  // false: during the preview
        int openFirst;        // cards turned before the touch (0, 1 or 2)
        bool matchFirst;      // the first two form a pair, judged before the touch
        int target;           // -1: between the cards; -2: the first card; -3 a third card
    };
    const Row rows[] = {
        {"between cards", true, 0, false, -1},
        {"during the preview", false, 0, false, -3},
        {"on the open card", true, 1, false, -2},
        {"a third card while two are judged", true, 2, false, -3},
        {"on a matched card", true, 2, true, -2},
    };
    for (const Row& r : rows) {
        setUp();
        SceneBermain2* g = openCards();
        if (r.waitForTouches) {
            waitForRest(kFirstDeal);
        } else {
            // At 1.0 s all four cards are open (the last at 0.95 s) and the first closes at 2.6 s.
            // No preview sound falls in this gap, so an unchanged sound count shows that the touch
            // did nothing.
            stepTo(kFirstDeal + 1.0);
        }
        const int first = 0, second = r.matchFirst ? twinOf(0) : strangerOf(0);
        if (r.openFirst >= 1) {
            tapCard(first);
            step(0.1);
        }
        if (r.openFirst >= 2) {
            tapCard(second);
            // A matching pair is judged at 0.7 s and touches return at 1.2 s, so after 1.3 s the
            // lock is off and the matched state alone must refuse the touch. For a wrong pair, 0.2
            // s stays well before the check, so there the lock is what is tested.
            step(r.matchFirst ? 1.3 : 0.2);
        }
        int third = 0;
        while (third == first || third == second) ++third;
        const std::vector<int> states(g->cardState, g->cardState + g->cardCount);
        const size_t opens = effectCount("sfx/kartu_open");
        const int openCount = g->openCount;
        // The exact middle of level 1's grid: halfway between columns 377 and 627, and between
        // rows 514 and 234.
        if (r.target == -1) tap(502, 374);
        if (r.target == -2) tapCard(first);
        if (r.target == -3) tapCard(third);
        step(kTick);
        EXPECT_EQ(std::vector<int>(g->cardState, g->cardState + g->cardCount), states) << r.what;
        EXPECT_EQ(g->openCount, openCount) << r.what;
        EXPECT_EQ(effectCount("sfx/kartu_open"), opens) << r.what;
        tearDown();
    }
    // The loop ends torn down. Setting up once more leaves the fixture standing, as it was when
    // the test body began.
    setUp();
}

TEST_F(CardGameTest, LevelSixLastCardTouchedAtThreeSecondsThenEveryPairEndsInTheCelebration) {
    SceneBermain2* g = openCards();
    stepTo(4.0);
    // Must be set after the opening has put level at 1 and before the deal reads it.
    g->level = 6;  // the first deal, at 4.5 s, is level 6
    stepTo(kFirstDeal + kTick);
    ASSERT_EQ(g->cardCount, 32);
    // The last card is still showing its picture when touches come back.
    stepTo(kFirstDeal + kPreview - kAbout);
    EXPECT_FALSE(g->canTouch);
    while (!g->canTouch && now() < kFirstDeal + kPreview + kAbout) step(kTick);
    ASSERT_TRUE(g->canTouch);
    EXPECT_NEAR(now(), kFirstDeal + kPreview, kAbout);
    EXPECT_TRUE(hasFace(31));
    // The card is touched while its closing turn from the preview is still pending, so two turns
    // will act on the same card.
    tapCard(31);
    step(kTick);
    EXPECT_EQ(g->cardState[31], 1);
    EXPECT_EQ(g->firstCard, 31);
    // The touch's turn and the preview's last turn both toggle the face; the
    // card ends showing its picture while it waits for its partner.
    step(1.0);
    EXPECT_TRUE(hasFace(31));
    EXPECT_FLOAT_EQ(cardNode(31)->getScaleX(), 0.48f);
    tapCard(twinOf(31));
    // Covers the check at 0.7 s and the return of touches at 1.2 s, so the next touch is accepted.
    step(1.3);
    EXPECT_EQ(g->cardState[31], 2);
    EXPECT_TRUE(hasFace(31));

    solveLevel();
    // After the last level the number becomes 0 instead of 7, so no further row of the table is
    // asked for.
    EXPECT_EQ(g->level, 0);
    const std::vector<Played> applause = effects("sfx/applause");
    ASSERT_EQ(applause.size(), 1u);
    // The last check is the last praise; the celebration follows 0.25 s later.
    std::vector<Played> praise;
    for (const char* name : {"sfx/true1", "sfx/true2", "sfx/true3", "sfx/true4"})
        for (const Played& p : effects(name)) praise.push_back(p);
    // Praise belongs to a cleared level, not to a pair. Sixteen pairs were found here, yet one
    // praise is expected.
    ASSERT_EQ(praise.size(), 1u);
    EXPECT_NEAR(applause[0].at, praise[0].at + 0.25, kAbout);
    // The star of the last pair keeps its usual half second, so it sounds about 0.25 s after the
    // applause has begun.
    EXPECT_NEAR(effects("sfx/star").back().at, praise[0].at + 0.5, kAbout);
    EXPECT_EQ(g->buttonHome->getPosition().x, 360.f);
    EXPECT_EQ(g->buttonHome->getPosition().y, 150.f);
    // Home is already at its celebration place while still hidden; both buttons appear 1.5 s after
    // the applause starts.
    EXPECT_FALSE(g->buttonHome->isVisible());
    EXPECT_FALSE(g->buttonReplay->isVisible());
    EXPECT_EQ(g->glow->getLocalZOrder(), 51);
    EXPECT_EQ(g->mascot->getLocalZOrder(), 51);

    stepTo(applause[0].at + 1.5 + 2 * kTick);
    EXPECT_TRUE(g->buttonHome->isVisible());
    EXPECT_TRUE(g->buttonReplay->isVisible());
    EXPECT_EQ(g->mascot->getPosition().y, 400.f);
    EXPECT_EQ(g->dimLayer->getOpacity(), 150);
    EXPECT_EQ(g->glow->getOpacity(), 255);
    bool snowing = false;
    for (Node* child : g->getChildren())
        if (auto* p = dynamic_cast<ParticleSystem*>(child)) {
            snowing = true;
            // Layer 5 puts the snow over the cards at 0 and under the glow and mascot at 51.
            EXPECT_EQ(p->getLocalZOrder(), 5);
            EXPECT_EQ(p->getTotalParticles(), 80);
        }
    EXPECT_TRUE(snowing);
    // Cards no longer turn.
    EXPECT_FALSE(g->canTouch);
}

// --- leaving ---------------------------------------------------------------------

enum class Press { HOME, REPLAY, BACK };

// A row plays its presses in order and expects the first to choose the destination. After Home or
// Replay, later presses make no touch sound, so touches is 1. After the back key a second press
// still sounds, so touches is 2, but it must not cause a second hand-over.
struct LeaveRow {
    const char* what;
    bool celebrate;            // the presses come after level 6 (Replay shown)
    std::vector<Press> presses;  // 0.2 s apart
    bool toMenu;               // else a new card game
    size_t touches;            // "sfx/touch" played
};

TEST_F(CardGameTest, TheFirstPressDecidesAndTheScreenIsReplacedOnce) {
    const LeaveRow rows[] = {
        {"Home twice", false, {Press::HOME, Press::HOME}, true, 1},
        {"Home, then back", false, {Press::HOME, Press::BACK}, true, 1},
        {"back twice", false, {Press::BACK, Press::BACK}, true, 2},
        {"back, then Home", false, {Press::BACK, Press::HOME}, true, 2},
        {"Replay, then Home", true, {Press::REPLAY, Press::HOME}, false, 1},
        {"Home, then Replay", true, {Press::HOME, Press::REPLAY}, true, 1},
        {"Replay twice", true, {Press::REPLAY, Press::REPLAY}, false, 1},
        {"Replay, then back", true, {Press::REPLAY, Press::BACK}, false, 1},
    };
    for (const LeaveRow& r : rows) {
        setUp();
        SceneBermain2* g = openCards();
        if (r.celebrate) {
            stepTo(4.0);
            g->level = 6;
            waitForTouches(kFirstDeal);
            solveLevel();
            // The buttons show 1.5 s after the applause, so this wait has to outlast that before
            // Replay can be pressed.
            step(1.6);
            ASSERT_TRUE(g->buttonReplay->isVisible()) << r.what;
        } else {
            // Card 0's closing turn is due at 2.6 s, 0.4 s after the press and inside the 0.5 s
            // feedback. The others, at 2.85, 3.1 and 3.35 s, fall into the fade. Both stretches
            // are thus tested for silence.
            stepTo(kFirstDeal + 2.2);  // the preview's closing turns are still to come
        }
        const size_t titles = effectCount("sfx/title_bermain2");
        const size_t touchesBefore = effectCount("sfx/touch");
        // Marks where the log stood before the first press, so the scan at the end ignores the
        // sounds of normal play.
        const size_t recordsBefore = audio->records().size();
        const double firstPress = now();
        std::vector<SceneChange> changes;
        for (Press p : r.presses) {
            // The position is read from the button at each press, because the celebration has its
            // own place for Home.
            const Vec2 at = p == Press::REPLAY ? g->buttonReplay->getPosition() : g->buttonHome->getPosition();
            if (p == Press::BACK) {
                back();
            } else {
                tap(at.x, at.y);
            }
            const std::vector<SceneChange> more = stepWatching(*this, 0.2);
            changes.insert(changes.end(), more.begin(), more.end());
        }
        // With the 0.2 s after each of two presses this watches 2.9 s, enough for the hand-over at
        // 0.5 s, the one-second fade and a possible second change. A replayed game deals its first
        // cards 4.5 s after opening, so its own card sounds cannot be mistaken for late ones.
        const std::vector<SceneChange> more = stepWatching(*this, 2.5);
        changes.insert(changes.end(), more.begin(), more.end());

        ASSERT_EQ(changes.size(), 1u) << r.what;
        EXPECT_NEAR(changes[0].at, firstPress + 0.5, kAbout) << r.what;
        EXPECT_EQ(effectCount("sfx/touch") - touchesBefore, r.touches) << r.what;
        if (r.toMenu) {
            EXPECT_NE(screenOf<SceneMenu>(changes[0].scene), nullptr) << r.what;
            EXPECT_TRUE(changes[0].transition) << r.what;
            EXPECT_EQ(changes[0].kind, TransitionScene::Kind::FADE) << r.what;
            EXPECT_FLOAT_EQ(changes[0].duration, 1.0f) << r.what;
            EXPECT_EQ(effectCount("sfx/title_bermain2"), titles) << r.what;
        } else {
            SceneBermain2* fresh = screenOf<SceneBermain2>(changes[0].scene);
            ASSERT_NE(fresh, nullptr) << r.what;
            EXPECT_NE(fresh, g) << r.what;
            EXPECT_FALSE(changes[0].transition) << r.what;
            // A new game speaks its title when it opens, so one more title shows that it really
            // started; on the way to the menu the count must stay the same.
            EXPECT_EQ(effectCount("sfx/title_bermain2"), titles + 1) << r.what;
        }
        // Nothing of the old game sounded after the decision: its preview and
        // judging steps stay silent through the feedback and the fade.
        size_t late = 0;
        for (size_t i = recordsBefore; i < audio->records().size(); ++i) {
            const AudioRecord& rec = audio->records()[i];
            // Matching the common prefix catches turning, closing and judging sounds alike.
            if (rec.event == AudioEvent::EffectStart && rec.path.find("kartu_") != std::string::npos) ++late;
        }
        EXPECT_EQ(late, 0u) << r.what;
        tearDown();
    }
    setUp();
}

TEST_F(CardGameTest, HomeWhileAPairWaitsForItsCheckSilencesTheCheck) {
    openCards();
    waitForRest(kFirstDeal);
    tapCard(0);
    step(kTick);
    tapCard(strangerOf(0));
    step(0.3);  // the check is 0.4 s away, the Home feedback takes 0.5 s
    // A check that still ran would turn both cards back and raise this count, even if its own
    // sound were missing.
    const size_t opens = effectCount("sfx/kartu_open");
    tap(kHomeX, kHomeY);
    // Two seconds cover the 0.5 s feedback and the one-second fade, so the menu is the standing
    // screen when it is looked up below.
    const std::vector<SceneChange> changes = stepWatching(*this, 2.0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(effectCount("sfx/kartu_back"), 0u);
    EXPECT_EQ(effectCount("sfx/kartu_open"), opens);
    EXPECT_NE(screenAs<SceneMenu>(), nullptr);
}

TEST_F(CardGameTest, HomeBeforeTheOpeningEndsLeavesBeforeTheInstructionAndTheDeal) {
    openCards();
    stepTo(1.0);
    tap(kHomeX, kHomeY);
    // Watching runs to 6.0 s, past the instruction due at 2.0 s, the deal at 4.5 s and the first
    // card turn at 4.7 s. The zero counts below therefore mean that these steps were dropped, not
    // that they were still to come.
    const std::vector<SceneChange> changes = stepWatching(*this, 5.0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].at, 1.5, kAbout);
    EXPECT_EQ(effectCount("sfx/quest_bermain_tebak_gambar"), 0u);
    EXPECT_EQ(effectCount("sfx/kartu_open"), 0u);
    EXPECT_FALSE(musicPlaying());
    EXPECT_EQ(effectsStillPlaying(), 0u);
}

}  // namespace

// Page 6: the narration, the pivots set through setAnchor, every object's
// sound timeline, the overlapping hotspots, Prev above the kite frame, no
// drift over all seven animations, auto-play and the one hand-over.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/render/Label.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transition.h"
#include "services/CustomVar.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead5.h"
#include "story/SceneRead6.h"
#include "story/SceneRead7.h"
#include "tests/screens/ScreenWorld.h"
#include "tests/story/StoryFixture.h"

using namespace engine;
using namespace screentest;

namespace {

// One list serves for providing the sounds and for counting them. The overlap test goes through
// all thirteen, so a sound added to an object must be added here too, or an unwanted start of it
// would go unnoticed.
const std::vector<std::string> kObjectSounds = {
    "sfx/Shared/03Kakak", "sfx/Shared/06KakakKoran", "sfx/Shared/06Tito",      "sfx/Shared/02Bel",
    "sfx/Shared/03Pisau", "sfx/Shared/06Pisau2",     "sfx/Shared/06Lem",       "sfx/Shared/06Benang",
    "sfx/Shared/04Koran", "sfx/Shared/02Jus1",       "sfx/Shared/06Kerangka2", "sfx/Shared/03Benang2",
    "sfx/Shared/04Kursi"};

// A point inside one hotspot only, per hotspot in test order.
const Vec2 kKakakAt(300, 450), kTitoAt(800, 400), kBelAt(760, 560), kPisauAt(600, 150), kLemAt(600, 260),
    kKoranAt(800, 150), kLayangAt(100, 100);

class SceneRead6Test : public StoryPageTest {
protected:
    // Same order as on page 5: flags, pictures and sounds first, then run(), which creates the
    // scene. The narration clips last 2.0 s, shorter than the gaps between the sentences.
    SceneRead6* open(bool autoPlay, bool playVoice = true) {
        CustomVar::autoPlay = autoPlay;
        CustomVar::playVoice = playVoice;
        writeFramePictures();
        // The sizes of Layangan.png (100 x 220) and Pisau.png (120 x 30) enter the pivot test as
        // numbers, so they must be changed in both places.
        pictures({{"SceneRead6/BGScene6.jpg", 64, 48},       {"SceneRead6/Benang.png", 40, 30},
                  {"SceneRead6/KakakBahuKiri.png", 30, 60},  {"SceneRead6/KakakBadan.png", 120, 160},
                  {"SceneRead6/KakakBahuKanan.png", 30, 60}, {"SceneRead6/KakakKepala.png", 100, 110},
                  {"SceneRead6/KakakKoran.png", 160, 80},    {"SceneRead6/KakakTanganKanan.png", 30, 50},
                  {"SceneRead6/KakakTanganKiri.png", 30, 50}, {"SceneRead6/Koran.png", 170, 60},
                  {"SceneRead6/Kursi.png", 150, 200},        {"SceneRead6/Layangan.png", 100, 220},
                  {"SceneRead6/Lem.png", 40, 50},            {"SceneRead6/Pisau.png", 120, 30},
                  {"SceneRead6/TitoTanganKanan.png", 25, 40}, {"SceneRead6/TitoBadan.png", 90, 120},
                  {"SceneRead6/TitoKepala.png", 90, 100},    {"SceneRead6/TitoTanganKiri.png", 25, 40},
                  {"SceneRead6/Foreground.png", 220, 180},   {"SceneRead6/BelDindoong.png", 50, 60}});
        sounds({"sfx/vid06a", "sfx/vid06b", "sfx/vid06c", "sfx/vid06d"}, 2.0);
        sounds({"sfx/touch", "sfx/Shared/BS02"});
        sounds(kObjectSounds);
        run(SceneRead6::scene());
        return screenAs<SceneRead6>();
    }

    // The order is the drawing order, and the tests rely on it: one compares it with the page's
    // children, another takes the knife from a snapshot by its index 13.
    static std::vector<Sprite*> parts(SceneRead6* p) {
        return {p->BGScene6,   p->Benang,         p->KakakBahuKiri, p->KakakBadan,       p->KakakBahuKanan,
                p->KakakKepala, p->KakakKoran,     p->KakakTanganKanan, p->KakakTanganKiri, p->Koran,
                p->Kursi,      p->Layangan,       p->Lem,           p->Pisau,            p->TitoTanganKanan,
                p->TitoBadan,  p->TitoKepala,     p->TitoTanganKiri, p->Foreground,      p->BelDindoong};
    }
};

// Each sentence has a single clip here, so the row number and the red label agree. The stored id
// is only checked to be a real one. The end at 18.8 is enclosed by the checks at 18.75 and 18.9.
TEST_F(SceneRead6Test, NarrationReadsFourSentencesAndEndsAt18Point8) {
    SceneRead6* page = open(false);
    ASSERT_NE(page, nullptr);
    struct Row { const char* clip; double at; int red; };
    const Row rows[] = {{"sfx/vid06a", 1.0, 0}, {"sfx/vid06b", 4.4, 1}, {"sfx/vid06c", 8.3, 2},
                        {"sfx/vid06d", 12.5, 3}};
    // The page's clock is taken to begin one tick before open() returned; all times in the table
    // count from there.
    const double start = now() - kTick;
    for (const Row& r : rows) {
        stepTo(start + r.at + 0.05);
        auto played = effects(r.clip);
        ASSERT_EQ(played.size(), 1u) << r.clip;
        EXPECT_NEAR(played[0].at - start, r.at, 0.02) << r.clip;
        expectOnlyRed(page->frame.sentenceLabels, r.red);
        EXPECT_NE(page->frame.voiceIds[r.red], TavioAudio::kNoSound) << r.clip;
    }
    stepTo(start + 18.75);
    EXPECT_EQ(page->frame.voiceToggle->getSelectedIndex(), 0u);
    stepTo(start + 18.9);
    EXPECT_EQ(page->frame.voiceToggle->getSelectedIndex(), 1u);
    expectOnlyRed(page->frame.sentenceLabels, -1);
    EXPECT_EQ(screen(), page);
}

TEST_F(SceneRead6Test, TheFrameAndTheKnifeKeepTheirPlaceWhenTheirPivotsAreSet) {
    SceneRead6* page = open(false, false);
    struct Row { Sprite* part; Vec2 at; Vec2 anchor; };
    // Through setAnchor the position moves along with the pivot: for the frame, (0.7 - 0.5) * 100
    // = 20 and (0 - 0.5) * 220 = -110 turn (159, 190) into (179, 80). For the knife, +60 and -3
    // turn (616, 157) into (676, 154). A plain anchor leaves the position as it was given, and the
    // picture shifts instead.
    const Row rows[] = {
        {page->Layangan, {159 + 0.2f * 100, 190 - 0.5f * 220}, {0.7f, 0}},  // through setAnchor
        {page->Pisau, {616 + 0.5f * 120, 157 - 0.1f * 30}, {1, 0.4f}},     // through setAnchor
        {page->KakakKepala, {326, 352}, {0.5f, 0}},                          // plain
        {page->TitoTanganKanan, {751, 297}, {1, 1}},                         // plain
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(r.part->getPositionX(), r.at.x, 0.01f) << r.at.x;
        EXPECT_NEAR(r.part->getPositionY(), r.at.y, 0.01f) << r.at.x;
        EXPECT_NEAR(r.part->getAnchorPoint().x, r.anchor.x, 1e-4f);
        EXPECT_NEAR(r.part->getAnchorPoint().y, r.anchor.y, 1e-4f);
    }
    // Added in the table's order, after the black ground.
    const auto all = parts(page);
    // Child 0 is the black ground, so part i is child i + 1.
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(page->getChildren()[i + 1], all[i]) << i;
}

// Each object's sounds relative to its first one, and when it is idle again.
TEST_F(SceneRead6Test, EveryObjectPlaysItsSoundsOnTimeAndIsIdleAgainAtItsEnd) {
    SceneRead6* page = open(false, false);
    using Row = ObjectRun;
    // A row holds the touch point, the index of the ready flag, the time until the object is idle
    // again, and the starts of each sound. The idle times add up to 1.6 + 1.4 + 0.5 + 2.1 + 2.0 +
    // 1.6 + 2.1 = 11.3 s, which is the length of one auto-play cycle below.
    const Row rows[] = {
        {kKakakAt, 0, 1.6, {{"sfx/Shared/03Kakak", {0}}, {"sfx/Shared/06KakakKoran", {0, 0.8}}}},
        {kTitoAt, 1, 1.4, {{"sfx/Shared/06Tito", {0}}}},
        {kBelAt, 2, 0.5, {{"sfx/Shared/02Bel", {0}}}},
        {kPisauAt, 3, 2.1, {{"sfx/Shared/03Pisau", {0}}, {"sfx/Shared/06Pisau2", {0.7, 1.1, 1.5, 1.9}}}},
        {kLemAt, 4, 2.0, {{"sfx/Shared/06Lem", {0, 1.0}}, {"sfx/Shared/06Benang", {0.5, 1.5}}}},
        {kKoranAt, 5, 1.6, {{"sfx/Shared/04Koran", {0, 0.8}}}},
        {kLayangAt, 6, 2.1,
         {{"sfx/Shared/02Jus1", {0}}, {"sfx/Shared/06Kerangka2", {0.7}}, {"sfx/Shared/03Benang2", {1.5}},
          {"sfx/Shared/04Kursi", {0, 1.4}}}},
    };
    for (const Row& r : rows) {
        expectObjectRun(page->frame.animReady, r);
        // The pause separates the runs, so that a late sound of one object cannot fall into the
        // next one's measurement.
        step(0.5);
    }
}

// Shows the order in which hotspots are asked: the lowest index that contains the point and is
// ready takes the touch. A busy one lets it through to the next.
TEST_F(SceneRead6Test, OverlapsGoToTheEarlierHotspotUnlessItIsBusy) {
    open(false, false);
    struct Row { Vec2 at; int taps; std::vector<const char*> started; };
    const Row rows[] = {
        // Kakak and the glue: Kakak (her head and her newspaper sound at once)
        {{506, 250}, 1, {"sfx/Shared/03Kakak", "sfx/Shared/06KakakKoran"}},
        // a second touch while Kakak is busy: the glue
        {{506, 250}, 2, {"sfx/Shared/03Kakak", "sfx/Shared/06KakakKoran", "sfx/Shared/06Lem"}},
        {{653, 250}, 1, {"sfx/Shared/06Tito"}},                       // Tito and the glue: Tito
        {{750, 504}, 1, {"sfx/Shared/06Tito"}},                       // Tito and the door bell: Tito
        {{780, 206}, 1, {"sfx/Shared/06Tito"}},                       // Tito and the newspaper: Tito
        {{780, 206}, 2, {"sfx/Shared/06Tito", "sfx/Shared/04Koran"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.at.x << "," << r.at.y << " x" << r.taps);
        // Counts are taken anew for every row, because the sounds of earlier rows stay in the
        // record.
        std::vector<size_t> before;
        for (const std::string& s : kObjectSounds) before.push_back(effectCount(s));
        for (int i = 0; i < r.taps; ++i) tap(r.at.x, r.at.y);
        // Two ticks are enough for the sounds due at 0 and too short for any later one. The glue's
        // 06Benang, for example, comes at 0.5 and so is not listed.
        step(2 * kTick);
        for (size_t i = 0; i < kObjectSounds.size(); ++i) {
            bool expected = false;
            for (const char* s : r.started) expected = expected || kObjectSounds[i] == s;
            EXPECT_EQ(effectCount(kObjectSounds[i]) - before[i], expected ? 1u : 0u) << kObjectSounds[i];
        }
        // The longest animation lasts 2.1 s. Waiting 2.5 s makes all objects ready for the next
        // row and lets their later sounds pass before the next counts are taken.
        step(2.5);  // everything idle again
    }
}

// Prev lies above the kite frame's hotspot and gets the touch.
TEST_F(SceneRead6Test, ATouchOnPrevPressesPrevAndTurnsBackToPage5) {
    SceneRead6* page = open(false, false);
    tap(60, 50);
    step(2 * kTick);
    // The press sound and the closing mode come at once, while the page itself leaves after the
    // feedback. The kite frame's flag staying ready shows that the touch did not reach its hotspot
    // as well.
    EXPECT_EQ(effectCount("sfx/touch"), 1u);
    EXPECT_EQ(page->frame.closingMode, 1);
    EXPECT_TRUE(page->frame.animReady[6]);
    step(0.5);
    EXPECT_EQ(effectCount("sfx/Shared/02Jus1"), 0u);
    EXPECT_EQ(effectCount("sfx/Shared/04Kursi"), 0u);
    EXPECT_TRUE(page->frame.isLeft());
    TransitionScene* turn = Director::getInstance()->getRunningTransition();
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->getKind(), TransitionScene::Kind::PAGE_TURN);
    EXPECT_TRUE(turn->isBackwards());
    // Longer than a page turn of 1.0 s, so page 5 is the running scene by now.
    step(1.1);
    EXPECT_NE(screenAs<SceneRead5>(), nullptr);
}

// The starting state is kept once, before the first round, and compared after the third. A small
// offset left by each run would thus add up instead of being hidden by a new snapshot.
TEST_F(SceneRead6Test, NoPartDriftsOverRepeatedRunsOfAllSevenAnimations) {
    SceneRead6* page = open(false, false);
    const auto all = parts(page);
    const auto rest = snapshot(all);
    for (int round = 0; round < 3; ++round) {
        for (const Vec2& t : {kKakakAt, kTitoAt, kBelAt, kPisauAt, kLemAt, kKoranAt, kLayangAt}) tap(t.x, t.y);
        step(2 * kTick);
        // Each touch point lies in one hotspot only, so all seven animations must be running at
        // the same time.
        for (bool ready : page->frame.animReady) EXPECT_FALSE(ready) << "round " << round;
        if (round == 0) {
            // The knife swings up about its handle end, the frame tips on its edge.
            step(0.5);
            // The knife turns about its anchor (1, 0.4), so its rotation changes while its
            // position must stay equal to the snapshot's.
            EXPECT_NEAR(page->Pisau->getRotation(), 92.f, 0.5f);
            EXPECT_NEAR(page->Pisau->getPositionX(), rest[13].position.x, 0.01f);
            EXPECT_GT(page->Layangan->getRotation(), 30.f);
        }
        // Together with the two ticks this exceeds 2.1 s, the longest animation, so every object
        // can be started again in the next round.
        step(2.3);
    }
    expectAtRest(all, rest);
    for (bool ready : page->frame.animReady) EXPECT_TRUE(ready);
}

// The objects run one after another in hotspot order, each starting when the one before is idle:
// 0, 1.6, 3.0, 3.5, 5.6, 7.6 and 9.2 s. The second cycle adds 11.3, so the door bell comes at
// 14.3. The page leaves at 18.8, before that cycle reaches the newspaper at 11.3 + 7.6 = 18.9.
TEST_F(SceneRead6Test, AutoPlayRunsTheCycleTwiceAndTurnsToPage7At18Point8) {
    SceneRead6* page = open(true);
    EXPECT_FALSE(page->frame.voiceToggle->isVisible());
    const double start = now() - kTick;
    tap(kKoranAt.x, kKoranAt.y);  // ignored in auto-play
    stepTo(start + 18.75);
    struct Row { const char* sound; std::vector<double> at; };
    const Row rows[] = {{"sfx/Shared/03Kakak", {0.0, 11.3}}, {"sfx/Shared/06Tito", {1.6, 12.9}},
                        {"sfx/Shared/02Bel", {3.0, 14.3}},   {"sfx/Shared/03Pisau", {3.5, 14.8}},
                        {"sfx/Shared/06Lem", {5.6, 6.6, 16.9, 17.9}},
                        {"sfx/Shared/04Koran", {7.6, 8.4}},  {"sfx/Shared/02Jus1", {9.2}}};
    // The number of starts is checked as well as their times. Had the touch on the newspaper been
    // accepted, 04Koran would have a start near 0 besides those at 7.6 and 8.4.
    for (const Row& r : rows) {
        const auto times = timesOf(r.sound, start);
        ASSERT_EQ(times.size(), r.at.size()) << r.sound;
        for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], r.at[i], 0.06) << r.sound << " #" << i;
    }
    stepTo(start + 18.85);
    EXPECT_TRUE(page->frame.isLeft());
    TransitionScene* turn = Director::getInstance()->getRunningTransition();
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->getKind(), TransitionScene::Kind::PAGE_TURN);
    EXPECT_FALSE(turn->isBackwards());
    // The newspaper's second pass was due at 18.9: nothing of page 6 sounds
    // once it is left.
    const double left = now();
    // More than two seconds after leaving, which also covers the kite frame's second start,
    // otherwise due at 11.3 + 9.2 = 20.5.
    stepTo(start + 21.0);
    for (const std::string& s : kObjectSounds) {
        if (s == "sfx/Shared/02Bel") continue;  // page 7 has a door bell too (not before 11.3 s there)
        for (const Played& p : effects(s)) EXPECT_LT(p.at, left) << s;
    }
    EXPECT_EQ(effectCount("sfx/Shared/04Koran"), 2u);
    EXPECT_NE(screenAs<SceneRead7>(), nullptr);
    // Auto-play reads the page aloud without changing the stored voice setting.
    EXPECT_TRUE(CustomVar::playVoice);
}

// The kite frame is started first, so that sounds are still pending when the page is left.
TEST_F(SceneRead6Test, NextThenTheBackKeyLeaveOnceForTheMenu) {
    SceneRead6* page = open(false, false);
    tap(kLayangAt.x, kLayangAt.y);
    page->defaultButtonCallback(page->frame.nextButton);
    page->defaultButtonCallback(page->frame.nextButton);  // still in its feedback
    back();                                               // Home: the later press decides
    step(2 * kTick);
    // The second Next press falls into the feedback and is silent. The back key counts twice here,
    // once for its click and once for Home, because Home was not yet in its own feedback.
    EXPECT_EQ(effectCount("sfx/touch"), 3u);  // Next, the back key's click, Home
    // Mode 0 is the way to the menu. It has replaced the mode set by Next, but the page leaves
    // when Next's feedback ends.
    EXPECT_EQ(page->frame.closingMode, 0);
    step(0.5);
    EXPECT_TRUE(page->frame.isLeft());
    EXPECT_EQ(effectsStillPlaying(), 0u);
    EXPECT_FALSE(musicPlaying());
    TransitionScene* fade = Director::getInstance()->getRunningTransition();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getKind(), TransitionScene::Kind::FADE);
    // The incoming scene is kept, so that after the fade the test can tell whether the very same
    // menu is running or a second one has replaced it.
    Scene* menu = fade->getInScene();
    const double left = now();
    page->afterClosing();  // Home's own feedback ends too: no second replace
    tap(kKakakAt.x, kKakakAt.y);
    // Time for the fade to finish and for any sound that the touch or the kite frame might still
    // start.
    step(1.2);
    EXPECT_EQ(runningScene(), menu);
    EXPECT_NE(screenAs<SceneMenu>(), nullptr);
    // The kite frame's later sounds (0.7, 1.4, 1.5 s) never come.
    EXPECT_EQ(effectCount("sfx/Shared/06Kerangka2"), 0u);
    for (const std::string& s : kObjectSounds)
        for (const Played& p : effects(s)) EXPECT_LT(p.at, left) << s;
}

}  // namespace

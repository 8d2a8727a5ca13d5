// Page 4: narration, hotspot overlaps and the gap between beetle and chair,
// the beetle's flight, hands that swing back to rest, the auto-play cycle,
// the page turns and the one hand-over.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/render/Label.h"
#include "platform/engine/render/Menu.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transition.h"
#include "services/CustomVar.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead3.h"
#include "story/SceneRead4.h"
#include "story/SceneRead5.h"
#include "tests/screens/ScreenWorld.h"
#include "tests/story/PageChecks.h"
#include "tests/story/StoryFixture.h"

using namespace engine;
using namespace screentest;

namespace {

// Runs page 4 in the story fixture and checks its narration, touches, animations, auto-play and
// leaving. Each test opens the page through open(), then touches it or calls its animation methods
// directly, steps engine time and compares sprite poses, ready flags and recorded sounds with
// fixed times. The beetle's flight lasts 6.9 s, far longer than the other animations, and decides
// how long several tests must wait. Where a test leaves the page, it also checks that object
// sounds still due do not follow into the next scene.
const char* const kObjectSounds[] = {
    "sfx/Shared/04Kakak", "sfx/Shared/04Pisau",   "sfx/Shared/04Tito",    "sfx/Shared/04Kursi",
    "sfx/Shared/04Kumbang", "sfx/Shared/04Kumbang2", "sfx/Shared/04Lem1",  "sfx/Shared/04Lem2",
    "sfx/Shared/03Benang1", "sfx/Shared/03Benang2", "sfx/Shared/04Koran", "sfx/Shared/02Bel"};

// Holds the page's assets and time origin on top of the shared fixture. Ready flags are addressed
// by hotspot index: 0 is Kakak, 1 Tito and 3 the beetle.
class SceneRead4Test : public StoryPageTest {
protected:
    // Everything the page needs is set before run(), since the page opens during that call. With
    // playVoice false the tests can count sound starts without the narration's clips among them.
    SceneRead4* open(bool autoPlay, bool playVoice = true) {
        CustomVar::autoPlay = autoPlay;
        CustomVar::playVoice = playVoice;
        writeFramePictures();
        sounds({"sfx/vid04a", "sfx/vid04b", "sfx/vid04c", "sfx/vid04d"}, 3.0);
        sounds({"sfx/touch", "sfx/Shared/BS07"});
        for (const char* s : kObjectSounds) sound(s);
        // The sheet's 126 x 69 gives two frames of 63 x 69, the size the flight test expects of
        // the beetle.
        rawPicture("gfx/SceneRead4/Kumbang.png", 126, 69);  // two frames side by side
        run(SceneRead4::scene());
        // run() returns one tick after the opening, so that tick is taken off again.
        opened = now() - kTick;
        return screenAs<SceneRead4>();
    }
    // Origin for the narration and auto-play times; valid only after open().
    double opened = 0;
};

// Each clip must start on its due time, turn only its own sentence red and leave its id in the
// sentence's voice entry.
TEST_F(SceneRead4Test, NarrationPlaysEachClipOnTimeAndEndsWithTheToggleOff) {
    pagecheck::copySentenceFont(assets());
    SceneRead4* page = open(false);
    ASSERT_NE(page, nullptr);
    const char* const texts[] = {"Kakak Tito mulai membagi bilah bambu itu menjadi 2 bagian.",
                                 "Kemudian merautnya hingga halus. Sementara itu,",
                                 "Kakak memberikan tugas kepada Tito",
                                 "Untuk membuat bagian ekor layang-layang dari koran bekas."};
    ASSERT_EQ(page->frame.sentenceLabels.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(page->frame.sentenceLabels[i]->getString(), texts[i]);
    struct Row { const char* clip; double at; int sentence; };
    const Row rows[] = {{"sfx/vid04a", 1.0, 0}, {"sfx/vid04b", 5.5, 1}, {"sfx/vid04c", 10.4, 2},
                        {"sfx/vid04d", 13.1, 3}};
    for (const Row& r : rows) {
        stepTo(opened + r.at + 0.05);
        auto played = effects(r.clip);
        ASSERT_EQ(played.size(), 1u) << r.clip;
        EXPECT_NEAR(played[0].at - opened, r.at, 0.02) << r.clip;
        expectOnlyRed(page->frame.sentenceLabels, r.sentence);
        EXPECT_NE(page->frame.voiceIds[r.sentence], TavioAudio::kNoSound) << r.clip;
    }
    // The narration ends at 17.3 s; the looks 0.05 s before and after it catch an end that is too
    // early as well as one that is too late.
    stepTo(opened + 17.25);
    EXPECT_EQ(page->frame.voiceToggle->getSelectedIndex(), 0u);
    stepTo(opened + 17.35);
    EXPECT_EQ(page->frame.voiceToggle->getSelectedIndex(), 1u);
    expectOnlyRed(page->frame.sentenceLabels, -1);
    EXPECT_EQ(screen(), page);
}

// Overlapping hotspots are touched twice: the earlier one answers first, the later one only while
// the earlier is busy. The strip between beetle and chair must answer to neither.
TEST_F(SceneRead4Test, HotspotsAreTestedInOrderAndTheBeetleAndTheChairLeaveAGap) {
    open(false, false);
    struct Row { float x, y; const char* first; const char* second; };
    const Row rows[] = {
        {190, 212, "sfx/Shared/04Kakak", "sfx/Shared/04Kursi"},   // Kakak over the chair
        {810, 200, "sfx/Shared/04Tito", "sfx/Shared/04Koran"},    // Tito over the newspaper
        {580, 214, "sfx/Shared/04Lem1", "sfx/Shared/03Benang1"},  // glue over the thread
    };
    for (const Row& r : rows) {
        const size_t first = effectCount(r.first), second = effectCount(r.second);
        tap(r.x, r.y);
        step(0.05);
        EXPECT_EQ(effectCount(r.first), first + 1) << r.x << "," << r.y;
        EXPECT_EQ(effectCount(r.second), second) << r.x << "," << r.y;
        tap(r.x, r.y);
        step(0.05);
        EXPECT_EQ(effectCount(r.second), second + 1) << r.x << "," << r.y;
        // Longer than any animation in this table, the longest taking 1.6 s, so the next row
        // starts with its hotspots idle.
        step(2.0);
    }
    // Between the beetle (ends at x 110) and the chair (starts at 111).
    const size_t before = audio->count(AudioEvent::EffectStart);
    tap(110.5f, 150);
    step(0.05);
    // Counts every effect, not one path, so that a sound from any hotspot would be noticed.
    EXPECT_EQ(audio->count(AudioEvent::EffectStart), before);
    // Both edges count.
    tap(110, 150);
    step(0.05);
    EXPECT_EQ(effectCount("sfx/Shared/04Kumbang"), 1u);
    // The chair has already sounded in the first row, so its count is compared with a fresh
    // baseline; the beetle has not been touched before and can be checked against 1.
    const size_t chairs = effectCount("sfx/Shared/04Kursi");
    tap(111, 150);
    step(0.05);
    EXPECT_EQ(effectCount("sfx/Shared/04Kursi"), chairs + 1);
}

// The flight, stepped from the tick on which the beetle starts: where it is,
// whether it is mirrored, and its sound, at each turn of its path.
TEST_F(SceneRead4Test, TheBeetleFliesItsPathAndComesBackExactlyAsItLeft) {
    // The flight is started by a direct call, so its times run from a known moment. The legs must
    // add up to zero: in x +50, -330 and +280, in y +110, -50 and -60, which brings the beetle
    // back to (84, 166).
    SceneRead4* page = open(false, false);
    Sprite* beetle = page->Kumbang;
    EXPECT_EQ(beetle->getPosition(), Vec2(84, 166));
    EXPECT_FLOAT_EQ(beetle->getRotation(), 10.f);
    EXPECT_EQ(beetle->getTextureRect().origin, Vec2(0, 0));
    EXPECT_EQ(beetle->getTextureRect().size, Size(63, 69));
    const double start = now();
    page->playAnimKumbang();
    struct Row { double at; Vec2 position; bool mirrored; size_t sounds; };
    const Row rows[] = {
        {1.2, {134, 276}, false, 1},   // risen
        {2.4, {134, 276}, true, 2},    // bobbed, mirrored, sound again
        {4.4, {-196, 226}, true, 2},   // swooped out past the left edge, put 50 higher
        {4.95, {-196, 226}, true, 2},  // waiting
        {5.0, {-196, 226}, false, 3},  // turned back, sound again
        {6.9, {84, 166}, false, 3},    // home
    };
    for (const Row& r : rows) {
        // Row times lie at the end of a leg or a wait, where the position is a fixed point and not
        // a value between two.
        stepTo(start + r.at);
        EXPECT_NEAR(beetle->getPositionX(), r.position.x, 0.01f) << r.at;
        EXPECT_NEAR(beetle->getPositionY(), r.position.y, 0.01f) << r.at;
        EXPECT_EQ(beetle->isFlippedX(), r.mirrored) << r.at;
        EXPECT_EQ(effectCount("sfx/Shared/04Kumbang"), r.sounds) << r.at;
        EXPECT_FLOAT_EQ(beetle->getRotation(), 10.f) << r.at;
    }
    auto sounds = effects("sfx/Shared/04Kumbang");
    ASSERT_EQ(sounds.size(), 3u);
    // Measured from sound to sound, so a delay in starting the flight would not affect the two
    // gaps.
    EXPECT_NEAR(sounds[1].at - sounds[0].at, 2.4, 0.02);
    EXPECT_NEAR(sounds[2].at - sounds[0].at, 5.0, 0.02);
    EXPECT_EQ(beetle->getTextureRect().origin, Vec2(0, 0));  // the wings' last frame is the resting one
    EXPECT_TRUE(page->frame.animReady[3]);
    EXPECT_EQ(effectCount("sfx/Shared/04Kumbang2"), 0u);
    // Waits past the end to show that no leftover movement carries the beetle away from its place.
    step(0.5);
    EXPECT_EQ(beetle->getPosition(), Vec2(84, 166));
}

// The resting place stays a busy hotspot for the whole flight, even with the beetle off the
// screen. The touched point is left of the chair's edge at x 111, so no neighbour answers in its
// stead.
TEST_F(SceneRead4Test, WhileTheBeetleIsAwayItsRestingPlaceStartsNothing) {
    SceneRead4* page = open(false, false);
    tap(80, 170);
    step(0.05);
    const double start = effects("sfx/Shared/04Kumbang").at(0).at;
    // Samples the rise, the way out, the way home and the last moment, 0.05 s before the flight
    // ends.
    for (double t : {1.0, 3.0, 5.5, 6.85}) {
        stepTo(start + t);
        tap(80, 170);
        step(kTick);
        EXPECT_FALSE(page->frame.animReady[3]) << t;
    }
    stepTo(start + 6.95);
    EXPECT_TRUE(page->frame.animReady[3]);
    // A full flight sounds three times, at 0, 2.4 and 5.0 s. A restart by one of the touches would
    // have added more.
    EXPECT_EQ(effectCount("sfx/Shared/04Kumbang"), 3u);  // one flight, never restarted
    tap(80, 170);
    step(0.05);
    EXPECT_EQ(effectCount("sfx/Shared/04Kumbang"), 4u);  // idle again after 6.9 s
}

// The hands swing out, back, out, back: at rest after each run, and the runs
// last 1.4 s (Kakak) and 1.6 s (Tito).
TEST_F(SceneRead4Test, KakaksAndTitosHandsDoNotDriftOverThreeRuns) {
    // Runs follow each other without a pause, so a small error left by one would add to the next
    // and show up in the comparison with the first pose.
    SceneRead4* page = open(false, false);
    Sprite* hands[] = {page->KakakTanganKanan, page->KakakBahuKanan, page->TitoTangan, page->TitoLengan,
                       page->TitoTanganKiri, page->KakakKepala, page->TitoKepala};
    const std::vector<Sprite*> parts(std::begin(hands), std::end(hands));
    const auto rest = snapshot(parts);
    // The method is held as a member pointer beside its hotspot index and length, so both
    // animations share one loop.
    struct Row { void (SceneRead4::*play)(); int hotspot; double length; };
    const Row rows[] = {{&SceneRead4::playAnimKakak, 0, 1.4}, {&SceneRead4::playAnimTito, 1, 1.6}};
    for (const Row& r : rows) {
        for (int run = 0; run < 3; ++run) {
            const double start = now();
            (page->*r.play)();
            // Still busy 0.05 s before the end and ready exactly at it: this fixes the length from
            // both sides. Auto-play depends on it, as Tito begins at 1.4 s, when Kakak is done.
            stepTo(start + r.length - 0.05);
            EXPECT_FALSE(page->frame.animReady[r.hotspot]) << run;
            stepTo(start + r.length);
            EXPECT_TRUE(page->frame.animReady[r.hotspot]) << run;
            expectAtRest(parts, rest);
        }
    }
    // Half-way through Kakak's, his hand is out: it does swing.
    const double start = now();
    page->playAnimKakak();
    // Kakak's 1.4 s fall into four swings of 0.35 s: out by 0.35, back by 0.7, out by 1.05, back
    // by 1.4. The hand is therefore at its full 15 degrees at the first and third of these.
    stepTo(start + 0.35);
    EXPECT_NEAR(page->KakakTanganKanan->getRotation(), 15.f, 0.01f);
    stepTo(start + 1.05);
    EXPECT_NEAR(page->KakakTanganKanan->getRotation(), 15.f, 0.01f);
}

// Starts all animations at once, so they also must not disturb each other's sprites.
TEST_F(SceneRead4Test, EveryAnimationEndsAtRest) {
    SceneRead4* page = open(false, false);
    const auto sprites = pagecheck::parts(page);
    const auto rest = snapshot(sprites);
    const auto sheets = pagecheck::sheetPoses(sprites);
    const Vec2 taps[] = {{300, 500}, {740, 400}, {150, 130}, {80, 170}, {600, 150}, {550, 290}, {900, 150}, {750, 550}};
    for (const Vec2& t : taps) tap(t.x, t.y);
    step(0.1);
    for (bool ready : page->frame.animReady) EXPECT_FALSE(ready);
    // With the 0.1 s before it this makes 7.1 s, just beyond the beetle's 6.9 s; a shorter wait
    // would find it still in the air.
    step(7.0);
    expectAtRest(sprites, rest);
    pagecheck::expectSameSheetPoses(sprites, sheets);
    for (bool ready : page->frame.animReady) EXPECT_TRUE(ready);
}

// A pass takes 15.9 s, so the second begins with Kakak at 15.9 and the knife's second sound falls
// at 15.9 + 0.7 = 16.6. Tito would be next at 15.9 + 1.4 = 17.3, the moment the narration ends,
// and must give way to the page turn.
TEST_F(SceneRead4Test, AutoPlayCyclesIntoItsSecondPassAndAsksForPageFiveAtTheEnd) {
    SceneRead4* page = open(true);
    EXPECT_FALSE(page->frame.voiceToggle->isVisible());
    tap(300, 500);
    stepTo(opened + 17.25);
    struct Row { const char* sound; std::vector<double> at; };
    const Row rows[] = {{"sfx/Shared/04Kakak", {0.0, 15.9}},
                        {"sfx/Shared/04Pisau", {0.0, 0.7, 15.9, 16.6}},
                        {"sfx/Shared/04Tito", {1.4, 2.2}},
                        {"sfx/Shared/04Kursi", {3.0, 3.8}},
                        {"sfx/Shared/04Kumbang", {4.6, 7.0, 9.6}},
                        {"sfx/Shared/04Lem1", {11.5}},
                        {"sfx/Shared/03Benang1", {12.8}},
                        {"sfx/Shared/04Koran", {13.8, 14.6}},
                        {"sfx/Shared/02Bel", {15.4}}};
    for (const Row& r : rows) {
        auto played = effects(r.sound);
        ASSERT_EQ(played.size(), r.at.size()) << r.sound;
        // The 0.05 s tolerance leaves room for the ticks that may pass between one animation's end
        // and the next one's start.
        for (size_t i = 0; i < r.at.size(); ++i) EXPECT_NEAR(played[i].at - opened, r.at[i], 0.05) << r.sound;
    }
    // The end of the narration turns forwards to page 5, and Tito's second
    // turn, due on the same tick, stays silent.
    stepTo(opened + 17.35);
    EXPECT_EQ(page->frame.closingMode, 2);
    EXPECT_TRUE(page->frame.isLeft());
    pagecheck::expectLeavingTo<SceneRead5>(TransitionScene::Kind::PAGE_TURN, false);
    step(2.0);
    // Both starts belong to the first pass, at 1.4 and 2.2 s.
    EXPECT_EQ(effectCount("sfx/Shared/04Tito"), 2u);
}

// Home pressed at 16.7 s leaves at 17.2 s, just before Tito's turn in the
// second pass: his sound never plays.
TEST_F(SceneRead4Test, LeavingJustBeforeTitosSecondTurnKeepsHimSilent) {
    SceneRead4* page = open(true);
    stepTo(opened + 16.7);
    page->defaultButtonCallback(page->frame.homeButton);
    // Lies between the hand-over at 17.2 s and Tito's turn at 17.3 s, so the page has left but his
    // sound is not yet due.
    stepTo(opened + 17.25);
    ASSERT_TRUE(page->frame.isLeft());
    pagecheck::expectLeavingTo<SceneMenu>(TransitionScene::Kind::FADE, false);
    const double left = now();
    step(3.0);
    EXPECT_EQ(effectCount("sfx/Shared/04Tito"), 2u);  // the first pass only
    for (const Played& p : effects())
        if (p.at > left) {
            EXPECT_EQ(p.path.find("/04"), std::string::npos) << p.path << " at " << p.at;
        }
    // Leaving in the middle of the narration must not switch the reader's voice setting off.
    EXPECT_TRUE(CustomVar::playVoice);
}

// Covers the two ways that do not go forwards; the turn to page 5 is checked at the end of the
// auto-play test.
TEST_F(SceneRead4Test, HomeAndPrevLeadToTheMenuAndPageThree) {
    struct Row { int button; TransitionScene::Kind kind; bool backwards; };
    const Row rows[] = {{0, TransitionScene::Kind::FADE, false}, {1, TransitionScene::Kind::PAGE_TURN, true}};
    for (const Row& r : rows) {
        tearDown();
        setUp();
        SceneRead4* page = open(false);
        MenuItemSprite* buttons[] = {page->frame.homeButton, page->frame.prevButton};
        page->defaultButtonCallback(buttons[r.button]);
        step(0.55);
        if (r.button == 0) pagecheck::expectLeavingTo<SceneMenu>(r.kind, r.backwards);
        if (r.button == 1) pagecheck::expectLeavingTo<SceneRead3>(r.kind, r.backwards);
    }
}

// Here the back key meets an idle Home button, unlike on a page where Home was pressed first, so
// it takes over from the earlier Prev press.
TEST_F(SceneRead4Test, ABurstOfPressesAndTheBackKeyHandOverOnceAndNothingOfThePageSoundsAfter) {
    SceneRead4* page = open(false);
    tap(80, 170);  // the beetle: its later sounds would fall after the hand-over
    step(0.1);
    page->defaultButtonCallback(page->frame.prevButton);
    page->defaultButtonCallback(page->frame.prevButton);
    back();  // Home is idle: the back key clicks, and Home's press clicks again
    step(0.1);
    // One click from the first Prev press, one from the back key and one from the Home press it
    // causes; the repeated Prev press is ignored.
    EXPECT_EQ(effectCount("sfx/touch"), 3u);
    EXPECT_EQ(page->frame.closingMode, 0);  // the later press decides
    step(0.45);
    ASSERT_TRUE(page->frame.isLeft());
    pagecheck::expectLeavingTo<SceneMenu>(TransitionScene::Kind::FADE, false);
    const double left = now();
    const Scene* next = runningScene();
    page->afterClosing();
    page->defaultButtonCallback(page->frame.homeButton);
    page->cekOtomatis();
    back();
    // Outlasts the whole flight, so the beetle's sounds at 2.4 and 5.0 s would have been due; the
    // count below must stay at the one from the touch.
    step(7.0);
    EXPECT_EQ(effectCount("sfx/touch"), 3u);
    EXPECT_EQ(runningScene(), next);
    EXPECT_EQ(effectCount("sfx/Shared/04Kumbang"), 1u);
    for (const Played& p : effects())
        if (p.at > left) {
            EXPECT_EQ(p.path.find("/04"), std::string::npos) << p.path << " at " << p.at;
        }
}

}  // namespace

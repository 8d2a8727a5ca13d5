// Page 1 on the shared story frame: narration, voice toggle, hotspots,
// animations at rest, the auto-play cycle and the one hand-over.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/render/Label.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "services/CustomVar.h"
#include "platform/engine/scene/Transition.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead1.h"
#include "story/SceneRead2.h"
#include "tests/screens/ScreenWorld.h"
#include "tests/story/PageChecks.h"
#include "tests/story/StoryFixture.h"

using namespace engine;
using namespace screentest;

namespace {

// Opens page 1 with chosen auto-play and voice settings for the tests below, and hands back the
// layer, which the running scene owns.
class SceneRead1Test : public StoryPageTest {
protected:
    SceneRead1* open(bool autoPlay, bool playVoice = true) {
        // The settings, pictures and sounds all have to be in place before run(), because the page
        // takes them up as it is built and entered.
        CustomVar::autoPlay = autoPlay;
        CustomVar::playVoice = playVoice;
        writeFramePictures();
        sounds({"sfx/vid01a", "sfx/vid01b", "sfx/vid01badd", "sfx/vid01c", "sfx/vid01d"}, 3.0);
        sounds({"sfx/touch",
                "sfx/Shared/BS01", "sfx/Shared/01Tito", "sfx/Shared/01Bolin", "sfx/Shared/01Dika",
                "sfx/Shared/01Burung1", "sfx/Shared/01Burung2", "sfx/Shared/01Mangga1", "sfx/Shared/01Mangga2",
                "sfx/Shared/01Ayam", "sfx/Shared/01Cacing1", "sfx/Shared/01Cacing2", "sfx/Shared/01Layangan"});
        rawPicture("gfx/SceneRead1/Burung.png", 150, 63);
        run(SceneRead1::scene());
        return screenAs<SceneRead1>();
    }
};

TEST_F(SceneRead1Test, NarrationPlaysEachClipOnTimeAndEndsWithTheToggleOff) {
    SceneRead1* page = open(false);
    ASSERT_NE(page, nullptr);
    struct Row { const char* clip; double at; int red; int entry; };
    // Five clips cover four sentences: vid01badd goes on with the second one, so it shares red
    // label 1 and voice entry 1 with vid01b.
    const Row rows[] = {{"sfx/vid01a", 1.0, 0, 0}, {"sfx/vid01b", 7.1, 1, 1}, {"sfx/vid01badd", 8.9, 1, 1},
                        {"sfx/vid01c", 13.4, 2, 2}, {"sfx/vid01d", 16.1, 3, 3}};
    // run() has already taken one tick, so the page's time zero lies one kTick before now().
    const double start = now() - kTick;
    for (const Row& r : rows) {
        // Looks 0.05 s after the clip is due, then checks the recorded start time more tightly.
        // vid01b, due at 7.1 s, is looked for at 7.15 s and must have started between 7.08 and
        // 7.12 s.
        stepTo(start + r.at + 0.05);
        auto played = effects(r.clip);
        ASSERT_EQ(played.size(), 1u) << r.clip;
        EXPECT_NEAR(played[0].at - start, r.at, 0.02) << r.clip;
        expectOnlyRed(page->frame.sentenceLabels, r.red);
        EXPECT_NE(page->frame.voiceIds[r.entry], TavioAudio::kNoSound) << r.clip;
    }
    stepTo(start + 22.2);
    EXPECT_EQ(page->frame.voiceToggle->getSelectedIndex(), 1u);
    expectOnlyRed(page->frame.sentenceLabels, -1);
    // At the end only the toggle's picture goes to off; the setting itself stays on.
    EXPECT_TRUE(CustomVar::playVoice);
    EXPECT_EQ(runningScene()->getChildByTag(1), page);  // read-by-myself: the page stays
}

TEST_F(SceneRead1Test, VoiceOffMidSentenceStopsItsClipAndKeepsItRed) {
    SceneRead1* page = open(false);
    step(7.5);  // sentence 2 is being read
    page->frame.voiceToggle->activate();
    step(0.1);
    EXPECT_FALSE(CustomVar::playVoice);
    // Other effects may stop as well, so the records are searched for the id kept in entry 1, the
    // clip of the second sentence.
    bool stopped = false;
    for (const AudioRecord& r : audio->recordsOf(AudioEvent::EffectStop))
        stopped = stopped || r.id == page->frame.voiceIds[1];
    EXPECT_TRUE(stopped);
    // 7.5 + 0.1 + 16.0 = 23.6 s, later than the 22.2 s at which the full narration has ended. A
    // narration that had gone on unheard would have moved the red label by now.
    step(16.0);  // past the end of the narration
    expectOnlyRed(page->frame.sentenceLabels, 1);
    EXPECT_EQ(effectCount("sfx/vid01c"), 0u);
    // On again: the narration restarts at sentence 1 after 1.0 s.
    page->frame.voiceToggle->activate();
    const double on = now();
    step(1.1);
    auto first = effects("sfx/vid01a");
    // The first start belongs to the opening of the page, the second to the toggle; only the
    // second is timed from `on`.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NEAR(first[1].at - on, 1.0, 0.03);
}

TEST_F(SceneRead1Test, VoiceOffBeforeAnyClipStopsNothing) {
    SceneRead1* page = open(false);
    page->frame.voiceToggle->activate();
    step(0.1);
    // The first clip is due at 1.0 s, so at 0.1 s each entry still holds kNoSound, and switching
    // off must not pass that on as a sound to stop.
    EXPECT_EQ(audio->count(AudioEvent::EffectStop), 0u);
    for (unsigned id : page->frame.voiceIds) EXPECT_EQ(id, TavioAudio::kNoSound);
}

TEST_F(SceneRead1Test, EnteringWithTheVoiceOffShowsTheOffPictureAndNarratesNothing) {
    SceneRead1* page = open(false, false);
    EXPECT_EQ(page->frame.voiceToggle->getSelectedIndex(), 1u);
    // Longer than the whole narration, so a late start would be caught too.
    step(23);
    EXPECT_EQ(effects("sfx/vid01a").size(), 0u);
}

TEST_F(SceneRead1Test, HotspotsAreTestedInOrderEdgesCountAndBusyOnesArePassedOver) {
    SceneRead1* page = open(false, false);
    struct Row { float x, y; const char* sound; };
    // The first two rows put Tito's box at x 182 to 302 and y 131 to 361, with the edges inside. x
    // = 303 is one unit too far and must be silent.
    const Row rows[] = {
        {182, 131, "sfx/Shared/01Tito"},       // Tito's lower-left corner
        {302, 361, "sfx/Shared/01Tito"},       // Tito's upper-right corner (Tito idle again by then)
        {303, 200, nullptr},                   // just outside Tito, inside nobody
        {61 + 50, 349 + 50, "sfx/Shared/01Burung1"},
    };
    for (const Row& r : rows) {
        // Counts the starts of all effects, so a tap that should do nothing fails on any sound,
        // and a hit fails if it starts two.
        const size_t before = audio->count(AudioEvent::EffectStart);
        tap(r.x, r.y);
        step(0.05);
        const size_t after = audio->count(AudioEvent::EffectStart);
        if (r.sound) {
            EXPECT_EQ(after, before + 1) << r.x << "," << r.y;
            EXPECT_EQ(effects(r.sound).empty(), false);
        } else {
            EXPECT_EQ(after, before) << r.x << "," << r.y;
        }
        step(1.5);  // Tito's animation is over
    }
    // The bird is busy while it flies: its resting place starts nothing.
    const size_t birds = effectCount("sfx/Shared/01Burung1");
    // The same point as the last row, (61 + 50, 349 + 50), tapped again 1.55 s later.
    tap(111, 399);
    step(0.1);
    EXPECT_EQ(effectCount("sfx/Shared/01Burung1"), birds);
    (void)page;
}

// Each animation leaves every part where it started.
TEST_F(SceneRead1Test, EveryAnimationEndsAtRest) {
    SceneRead1* page = open(false, false);
    std::vector<Sprite*> parts;
    for (Node* child : page->getChildren())
        if (auto* s = dynamic_cast<Sprite*>(child)) parts.push_back(s);
    // Taken before the first tap; the parts are compared with this pose at the end.
    const auto rest = snapshot(parts);
    const Vec2 taps[] = {{240, 240}, {400, 240}, {600, 240}, {111, 399}, {339, 526}, {787, 235}, {934, 157}, {483, 488}};
    // All eight taps come before the next step, so the animations run together. The check after it
    // wants every ready flag down, so an animation added to the page needs a point in `taps`.
    for (const Vec2& t : taps) tap(t.x, t.y);
    step(0.1);
    for (bool ready : page->frame.animReady) EXPECT_FALSE(ready);
    tap(787, 235);  // the chicken again while it still hops (idle at 2.0 s)
    step(2.0);
    // 2.1 s after its first tap the chicken is idle again, so this one starts a second run, and
    // the 6.0 s that follow let everything finish.
    tap(787, 235);
    step(6.0);
    expectAtRest(parts, rest);
    for (bool ready : page->frame.animReady) EXPECT_TRUE(ready);
}

TEST_F(SceneRead1Test, AutoPlayCyclesThroughTheObjectsAndTurnsAtTheEndOfTheNarration) {
    SceneRead1* page = open(true);
    EXPECT_FALSE(page->frame.voiceToggle->isVisible());
    // Touches start nothing in auto-play.
    tap(600, 240);
    const double start = now() - kTick;
    // Stops short of the second round's bird. A round lasts 17.4 s, so Bolin returns at 1.4 + 17.4
    // = 18.8 s and Dika at 20.4 s, but the bird only at 22.0 s. The kite's two times, 16.3 and
    // 17.0 s, both belong to the first round.
    step(21.5);
    struct Row { const char* sound; std::vector<double> at; };
    const Row rows[] = {{"sfx/Shared/01Tito", {0.0, 17.4}}, {"sfx/Shared/01Bolin", {1.4, 18.8}},
                        {"sfx/Shared/01Dika", {3.0, 20.4}}, {"sfx/Shared/01Burung1", {4.6}},
                        {"sfx/Shared/01Mangga1", {10.1}},   {"sfx/Shared/01Ayam", {12.3}},
                        {"sfx/Shared/01Cacing1", {14.3}},   {"sfx/Shared/01Layangan", {16.3, 17.0}}};
    for (const Row& r : rows) {
        auto played = effects(r.sound);
        // The exact number of starts also shows that the tap above added none.
        ASSERT_EQ(played.size(), r.at.size()) << r.sound;
        for (size_t i = 0; i < r.at.size(); ++i) EXPECT_NEAR(played[i].at - start, r.at[i], 0.05) << r.sound;
    }
    stepTo(start + 22.2);
    EXPECT_EQ(page->frame.closingMode, 2);  // the end of the narration turns the page
    EXPECT_TRUE(page->frame.isLeft());
    pagecheck::expectLeavingTo<SceneRead2>(TransitionScene::Kind::PAGE_TURN, false);
    const double left = now();
    step(1.5);
    EXPECT_NE(screenAs<SceneRead2>(), nullptr);
    for (const Played& p : effects())
        if (p.at > left) {
            // Matches object sounds such as sfx/Shared/01Tito but not narration clips such as
            // sfx/vid01a, so it checks that page 1's cycle ended with the page.
            EXPECT_EQ(p.path.find("/01"), std::string::npos) << p.path << " at " << p.at;
        }
}

TEST_F(SceneRead1Test, NextTurnsForwardToPageTwoAndPrevFadesToTheMenu) {
    SceneRead1* page = open(false);
    page->defaultButtonCallback(page->frame.nextButton);
    // Past the half second of button feedback, yet well within the 1.0 s transition, which has to
    // be running for expectLeavingTo to find it. The step of 1.0 s after it sees the turn through.
    step(0.55);
    pagecheck::expectLeavingTo<SceneRead2>(TransitionScene::Kind::PAGE_TURN, false);
    step(1.0);
    ASSERT_NE(screenAs<SceneRead2>(), nullptr);
    // Page 2's Prev turns back to page 1.
    SceneRead2* second = screenAs<SceneRead2>();
    second->defaultButtonCallback(second->frame.prevButton);
    step(0.55);
    pagecheck::expectLeavingTo<SceneRead1>(TransitionScene::Kind::PAGE_TURN, true);
    step(1.0);
    // Turning back builds a new layer, so the page is looked up again; `page` belongs to the first
    // scene and must not be used from here on.
    SceneRead1* again = screenAs<SceneRead1>();
    ASSERT_NE(again, nullptr);
    again->defaultButtonCallback(again->frame.prevButton);
    step(0.55);
    pagecheck::expectLeavingTo<SceneMenu>(TransitionScene::Kind::FADE, false);
}

TEST_F(SceneRead1Test, ABurstOfPressesAndTheBackKeyHandOverOnce) {
    SceneRead1* page = open(false);
    page->defaultButtonCallback(page->frame.homeButton);
    page->defaultButtonCallback(page->frame.homeButton);  // still in its feedback: ignored
    back();
    step(0.1);
    EXPECT_EQ(effectCount("sfx/touch"), 2u);  // one press, one back-key click
    page->defaultButtonCallback(page->frame.prevButton);  // a second button within 0.5 s
    EXPECT_EQ(page->frame.closingMode, 1);
    // Both settings are changed while the page is closing, with the voice set against what is
    // expected, so the true found below can only come from the leaving itself.
    CustomVar::autoPlay = true;
    CustomVar::playVoice = false;
    step(1.0);
    EXPECT_TRUE(page->frame.isLeft());
    EXPECT_TRUE(CustomVar::playVoice);  // leaving in auto-play narrates the next page
    EXPECT_EQ(effectsStillPlaying(), 0u);
    EXPECT_FALSE(musicPlaying());
    const size_t after = audio->count(AudioEvent::EffectStart);
    // Once the page has left, a repeated afterClosing, another back key and a tap inside Tito's
    // box must start no effect, not even a click.
    page->afterClosing();
    back();
    tap(240, 240);
    step(1.0);
    EXPECT_EQ(audio->count(AudioEvent::EffectStart), after);
}

}  // namespace

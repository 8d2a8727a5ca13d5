// Page 2: narration, hotspots, animations at rest, the vase's sparkles, the
// auto-play cycle, the page turns and the one hand-over.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/render/Label.h"
#include "platform/engine/render/Menu.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transition.h"
#include "services/CustomVar.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead1.h"
#include "story/SceneRead2.h"
#include "story/SceneRead3.h"
#include "tests/screens/ScreenWorld.h"
#include "tests/story/PageChecks.h"
#include "tests/story/StoryFixture.h"

using namespace engine;
using namespace screentest;

namespace {

class SceneRead2Test : public StoryPageTest {
protected:
    SceneRead2* open(bool autoPlay, bool playVoice = true) {
        CustomVar::autoPlay = autoPlay;
        CustomVar::playVoice = playVoice;
        writeFramePictures();
        sounds({"sfx/vid02a", "sfx/vid02b", "sfx/vid02c", "sfx/vid02d"}, 3.0);
        sounds({"sfx/touch", "sfx/Shared/BS02", "sfx/Shared/02Kakak", "sfx/Shared/02Tito", "sfx/Shared/02Bel",
                "sfx/Shared/02Kacamata", "sfx/Shared/02Vas", "sfx/Shared/02Jus1", "sfx/Shared/02Jus2"});
        rawPicture("gfx/Kelip1.png", 16, 16);
        run(SceneRead2::scene());
        return screenAs<SceneRead2>();
    }
    // Engine time of the tick that ran the page's opening.
    double opened = 0;
    void markOpened() { opened = now() - kTick; }
};

TEST_F(SceneRead2Test, NarrationPlaysEachClipOnTimeAndEndsWithTheToggleOff) {
    pagecheck::copySentenceFont(assets());
    SceneRead2* page = open(false);
    ASSERT_NE(page, nullptr);
    markOpened();
    const char* const texts[] = {"Tito pun pulang kerumah dengan wajah sedih.",
                                 "Saat itu, kakak Tito sedang duduk santai di depan rumah.",
                                 "Kakak kemudian bertanya \" Kenapa Tito terlihat sedih?\"",
                                 "Tito kemudian menceritakan tentang layang-layangnya yang putus."};
    ASSERT_EQ(page->frame.sentenceLabels.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(page->frame.sentenceLabels[i]->getString(), texts[i]);
    struct Row { const char* clip; double at; int sentence; };
    const Row rows[] = {{"sfx/vid02a", 1.0, 0}, {"sfx/vid02b", 4.5, 1}, {"sfx/vid02c", 9.2, 2},
                        {"sfx/vid02d", 13.9, 3}};
    for (const Row& r : rows) {
        stepTo(opened + r.at + 0.05);
        auto played = effects(r.clip);
        ASSERT_EQ(played.size(), 1u) << r.clip;
        EXPECT_NEAR(played[0].at - opened, r.at, 0.02) << r.clip;
        expectOnlyRed(page->frame.sentenceLabels, r.sentence);
        EXPECT_NE(page->frame.voiceIds[r.sentence], TavioAudio::kNoSound) << r.clip;
    }
    stepTo(opened + 18.15);
    EXPECT_EQ(page->frame.voiceToggle->getSelectedIndex(), 0u);  // not yet at 18.15 s
    stepTo(opened + 18.25);
    EXPECT_EQ(page->frame.voiceToggle->getSelectedIndex(), 1u);
    expectOnlyRed(page->frame.sentenceLabels, -1);
    EXPECT_EQ(screen(), page);  // read-by-myself: the page stays
}

// Hotspots in order, edges inside, a busy hotspot passed over to the next.
TEST_F(SceneRead2Test, HotspotsAreTestedInOrderAndTheGlassesGiveWayToTheGlassWhileBusy) {
    open(false, false);
    struct Row { float x, y; const char* sound; };
    const Row rows[] = {
        {32, 114, "sfx/Shared/02Kakak"},      // Kakak's lower-left corner
        {400, 240, "sfx/Shared/02Kacamata"},  // glasses and glass overlap: the glasses first
        {400, 240, "sfx/Shared/02Jus1"},      // the glasses are busy: the glass
        {400, 240, nullptr},                  // both busy
        {778, 516, "sfx/Shared/02Bel"},       // the bell's upper-right corner
        {779, 516, nullptr},                  // just outside it, inside nobody
        {540, 332, "sfx/Shared/02Vas"},       // the vase's upper-right corner
    };
    for (const Row& r : rows) {
        const size_t before = audio->count(AudioEvent::EffectStart);
        tap(r.x, r.y);
        step(0.05);
        const size_t after = audio->count(AudioEvent::EffectStart);
        if (r.sound) {
            EXPECT_EQ(after, before + 1) << r.x << "," << r.y;
            EXPECT_FALSE(effects(r.sound).empty()) << r.sound;
        } else {
            EXPECT_EQ(after, before) << r.x << "," << r.y;
        }
    }
}

TEST_F(SceneRead2Test, EveryAnimationEndsAtRest) {
    SceneRead2* page = open(false, false);
    const auto sprites = pagecheck::parts(page);
    const auto rest = snapshot(sprites);
    const auto sheets = pagecheck::sheetPoses(sprites);
    const Vec2 taps[] = {{140, 300}, {850, 300}, {748, 486}, {340, 238}, {500, 270}, {420, 300}};
    for (const Vec2& t : taps) tap(t.x, t.y);
    step(0.1);
    for (bool ready : page->frame.animReady) EXPECT_FALSE(ready);
    step(3.0);
    expectAtRest(sprites, rest);
    pagecheck::expectSameSheetPoses(sprites, sheets);
    for (bool ready : page->frame.animReady) EXPECT_TRUE(ready);
    // Each again, one after the other, each alone.
    for (const Vec2& t : taps) {
        tap(t.x, t.y);
        step(3.0);
        expectAtRest(sprites, rest);
    }
}

// One burst per touch on the idle vase: the last child at z-order 0 (above
// the pictures, the text panel and the labels, below the buttons), bobbing
// with the vase, emitting for 1.6 s and then gone with its last spark.
TEST_F(SceneRead2Test, TheVaseBurstsOnceAboveTheTextAndBelowTheButtonsAndLeavesAfterItsSparks) {
    SceneRead2* page = open(false, false);
    ASSERT_TRUE(pagecheck::particleSystems(page).empty());
    tap(500, 270);
    step(2 * kTick);
    auto bursts = pagecheck::particleSystems(page);
    ASSERT_EQ(bursts.size(), 1u);
    ParticleSystem* burst = bursts[0];
    EXPECT_EQ(page->getChildren().back(), burst);
    EXPECT_EQ(burst->getLocalZOrder(), 0);
    EXPECT_GT(page->frame.buttonMenu->getLocalZOrder(), burst->getLocalZOrder());
    for (Label* label : page->frame.sentenceLabels) EXPECT_EQ(label->getLocalZOrder(), 0);
    EXPECT_TRUE(burst->isBlendAdditive());
    EXPECT_FLOAT_EQ(burst->getLife(), 0.3f);
    EXPECT_FLOAT_EQ(burst->getLifeVar(), 0.5f);  // the preset's, larger than the life
    EXPECT_FLOAT_EQ(burst->getSpeed(), 80.f);
    EXPECT_FLOAT_EQ(burst->getScale(), 0.9f);
    EXPECT_FLOAT_EQ(burst->getDuration(), 1.6f);
    EXPECT_TRUE(std::isfinite(burst->getEmissionRate()));
    EXPECT_FLOAT_EQ(burst->getEmissionRate(), 350.f);
    ASSERT_NE(burst->getTexture(), nullptr);
    EXPECT_NE(burst->getTexture(), ParticleSystem::getDefaultTexture());

    const double start = effects("sfx/Shared/02Vas")[0].at;
    int seen = 0;
    bool touchedAgain = false;
    while (now() - start < 1.55) {
        step(kTick);
        if (!touchedAgain && now() - start >= 1.0) {
            tap(500, 270);  // the vase is still bobbing: no second burst
            touchedAgain = true;
        }
        // The source bobs with the vase (its bob starts a tick later).
        EXPECT_NEAR(burst->getPositionY() - 304.f, page->Vas->getPositionY() - 274.f, 0.45f);
        EXPECT_FLOAT_EQ(burst->getPositionX(), 484.f);
        for (const Particle& p : burst->getEmitter().particles()) {
            ++seen;
            ASSERT_GT(p.timeToLive, 0.f);
            ASSERT_LE(p.timeToLive, 0.8f);
            ASSERT_TRUE(std::isfinite(p.deltaColor.r) && std::isfinite(p.pos.x));
            for (float c : {p.color.r, p.color.g, p.color.b, p.color.a}) ASSERT_TRUE(c >= 0.f && c <= 1.f);
        }
        EXPECT_EQ(pagecheck::particleSystems(page).size(), 1u);
    }
    EXPECT_GT(seen, 0);
    EXPECT_TRUE(burst->isActive());
    step(0.1);
    EXPECT_FALSE(burst->isActive());  // emission over at 1.6 s
    step(0.9);                        // the last sparks live at most 0.8 s
    EXPECT_TRUE(pagecheck::particleSystems(page).empty());
    EXPECT_EQ(effectCount("sfx/Shared/02Vas"), 1u);
    // Idle again: a new touch gives a new burst.
    tap(500, 270);
    step(2 * kTick);
    EXPECT_EQ(pagecheck::particleSystems(page).size(), 1u);
}

// A burst outlives the page in every phase: still emitting when the page is
// gone, ending during the fade, or ending before the press.
TEST_F(SceneRead2Test, ABurstStartedBeforeLeavingEndsSafelyWhateverItsPhase) {
    for (double wait : {0.2, 1.8, 2.2}) {
        tearDown();
        setUp();
        SceneRead2* page = open(false, false);
        tap(500, 270);
        step(wait);
        page->defaultButtonCallback(page->frame.homeButton);
        step(4.0);
        EXPECT_NE(screenAs<SceneMenu>(), nullptr) << wait;
        EXPECT_EQ(effectCount("sfx/Shared/02Vas"), 1u) << wait;
    }
}

TEST_F(SceneRead2Test, AutoPlayCyclesTwiceAndTheJuiceOfTheSecondPassIsCutOffByTheTurn) {
    SceneRead2* page = open(true);
    markOpened();
    EXPECT_FALSE(page->frame.voiceToggle->isVisible());
    tap(140, 300);  // touches start nothing in auto-play
    stepTo(opened + 18.15);
    ASSERT_EQ(screen(), page);
    // One start per finish: each object's first sound in each pass.
    struct Row { const char* sound; std::vector<double> at; };
    const Row rows[] = {{"sfx/Shared/02Kakak", {0.0, 9.7}},
                        {"sfx/Shared/02Tito", {1.6, 11.3}},
                        {"sfx/Shared/02Bel", {3.2, 12.9}},
                        {"sfx/Shared/02Kacamata", {3.7, 4.3, 13.4, 14.0}},
                        {"sfx/Shared/02Vas", {4.9, 14.6}},
                        {"sfx/Shared/02Jus1", {6.9, 8.9, 16.6}},
                        {"sfx/Shared/02Jus2", {7.7, 8.0, 8.3, 8.6, 17.4, 17.7, 18.0}}};
    for (const Row& r : rows) {
        auto played = effects(r.sound);
        ASSERT_EQ(played.size(), r.at.size()) << r.sound;
        for (size_t i = 0; i < r.at.size(); ++i) EXPECT_NEAR(played[i].at - opened, r.at[i], 0.05) << r.sound;
    }
    // The narration ends at 18.2 s and turns to page 3.
    stepTo(opened + 18.25);
    EXPECT_TRUE(page->frame.isLeft());
    pagecheck::expectLeavingTo<SceneRead3>(TransitionScene::Kind::PAGE_TURN, false);
    const size_t juice = effectCount("sfx/Shared/02Jus2");
    const size_t jus1 = effectCount("sfx/Shared/02Jus1");
    step(2.0);
    EXPECT_EQ(effectCount("sfx/Shared/02Jus2"), juice);  // the pour at 18.3 s never sounds
    EXPECT_EQ(effectCount("sfx/Shared/02Jus1"), jus1);
    EXPECT_NE(screenAs<SceneRead3>(), nullptr);
}

TEST_F(SceneRead2Test, HomePrevAndNextLeadToTheMenuAndTheNeighbouringPages) {
    struct Row { int button; TransitionScene::Kind kind; bool backwards; };
    const Row rows[] = {{0, TransitionScene::Kind::FADE, false},
                        {1, TransitionScene::Kind::PAGE_TURN, true},
                        {2, TransitionScene::Kind::PAGE_TURN, false}};
    for (const Row& r : rows) {
        tearDown();
        setUp();
        SceneRead2* page = open(false);
        MenuItemSprite* buttons[] = {page->frame.homeButton, page->frame.prevButton, page->frame.nextButton};
        page->defaultButtonCallback(buttons[r.button]);
        step(0.55);
        if (r.button == 0) pagecheck::expectLeavingTo<SceneMenu>(r.kind, r.backwards);
        if (r.button == 1) pagecheck::expectLeavingTo<SceneRead1>(r.kind, r.backwards);
        if (r.button == 2) pagecheck::expectLeavingTo<SceneRead3>(r.kind, r.backwards);
    }
}

TEST_F(SceneRead2Test, ABurstOfPressesAndTheBackKeyHandOverOnceAndNothingOfThePageSoundsAfter) {
    SceneRead2* page = open(false);
    tap(420, 300);  // the glass starts pouring
    step(0.1);
    page->defaultButtonCallback(page->frame.homeButton);
    page->defaultButtonCallback(page->frame.homeButton);  // still in its feedback: ignored
    back();
    step(0.1);
    EXPECT_EQ(effectCount("sfx/touch"), 2u);  // one press, one back-key click
    page->defaultButtonCallback(page->frame.prevButton);  // a second button within 0.5 s decides
    step(0.45);
    EXPECT_TRUE(page->frame.isLeft());
    pagecheck::expectLeavingTo<SceneRead1>(TransitionScene::Kind::PAGE_TURN, true);
    EXPECT_EQ(effectsStillPlaying(), 0u);
    const double left = now();
    const Scene* next = runningScene();
    const size_t touches = effectCount("sfx/touch");
    page->afterClosing();
    page->defaultButtonCallback(page->frame.homeButton);
    page->cekOtomatis();
    back();
    step(3.0);
    EXPECT_EQ(effectCount("sfx/touch"), touches);
    EXPECT_EQ(runningScene(), next);  // one replacement only
    EXPECT_NE(screenAs<SceneRead1>(), nullptr);
    // The pour went on past the hand-over; none of its sounds did.
    for (const Played& p : effects())
        if (p.at > left) {
            EXPECT_EQ(p.path.find("/02"), std::string::npos) << p.path << " at " << p.at;
        }
}

}  // namespace

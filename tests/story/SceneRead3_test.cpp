// Page 3: narration with its second clip, hotspots that share edges, the
// knife's pivot, the scissors' frames, the bamboo's one burst, the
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
#include "story/SceneRead2.h"
#include "story/SceneRead3.h"
#include "story/SceneRead4.h"
#include "tests/screens/ScreenWorld.h"
#include "tests/story/PageChecks.h"
#include "tests/story/StoryFixture.h"

using namespace engine;
using namespace screentest;

namespace {

// Runs page 3 in the story fixture and checks what it plays, shows and hands over to. Each test
// goes through open(), which puts switches, sounds and pictures in place before the scene runs,
// and then steps engine time and reads the recorded sound starts. Cycle and narration times count
// from the page's opening, times inside one animation from that animation's first sound. Tests of
// touches and animations mute the narration, so that it does not mix with what a touch starts.
const char* const kObjectSounds[] = {
    "sfx/Shared/03Kakak",  "sfx/Shared/03Tito",    "sfx/Shared/03Pisau",   "sfx/Shared/03Bambu1",
    "sfx/Shared/03Bambu2", "sfx/Shared/03Bambu3",  "sfx/Shared/03Benang1", "sfx/Shared/03Benang2",
    "sfx/Shared/03Gunting", "sfx/Shared/03Koran1", "sfx/Shared/03Koran2",  "sfx/Shared/03Lem1",
    "sfx/Shared/03Lem2",   "sfx/Shared/02Bel"};

// Adds the page's own assets and a time origin to the shared fixture. The tests work on the page's
// parts directly, above all on frame, which holds the labels, buttons, voice ids and ready flags.
class SceneRead3Test : public StoryPageTest {
protected:
    // The switches and assets must be in place before run(), because the page's opening already
    // happens inside it.
    SceneRead3* open(bool autoPlay, bool playVoice = true) {
        CustomVar::autoPlay = autoPlay;
        CustomVar::playVoice = playVoice;
        writeFramePictures();
        sounds({"sfx/vid03a", "sfx/vid03b", "sfx/vid03c", "sfx/vid03d", "sfx/vid03dadd"}, 3.0);
        sounds({"sfx/touch", "sfx/Shared/BS03"});
        for (const char* s : kObjectSounds) sound(s);
        rawPicture("gfx/Kelip1.png", 16, 16);
        rawPicture("gfx/SceneRead3/Gunting.png", 84, 132);  // two frames, one above the other
        // The size matters: the knife's expected position is worked out from 100 x 60.
        picture("SceneRead3/Pisau.png", 100, 60);
        run(SceneRead3::scene());
        // The opening took place one tick before run() returned, so the origin is set back by
        // kTick. A clip due at 1.0 s is then looked for at opened + 1.0.
        opened = now() - kTick;
        return screenAs<SceneRead3>();
    }
    // Engine time of the page's opening tick; it means nothing until open() has set it.
    double opened = 0;
};

// Walks through the clips in order of time, looking 0.05 s after each is due, so that a clip that
// is late by more than that is missing from the record.
TEST_F(SceneRead3Test, NarrationPlaysFiveClipsWithTheSecondClipOfSentenceFour) {
    pagecheck::copySentenceFont(assets());
    SceneRead3* page = open(false);
    ASSERT_NE(page, nullptr);
    const char* const texts[] = {"Melihat kesedihan Tito, Kakak kemudian berkata bahwa ia",
                                 "akan membantu Tito membuat layang-layang yang baru.",
                                 "Hore! Langkah pertama adalah menyiapkan bahan.",
                                 "Siapkan sebilah bambu, benang, koran bekas, lem, gunting dan pisau."};
    ASSERT_EQ(page->frame.sentenceLabels.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(page->frame.sentenceLabels[i]->getString(), texts[i]);
    struct Row { const char* clip; double at; int sentence; };
    // Sentence index 3 appears twice: its label stays red from 14.1 s through the extra clip at
    // 19.6 s, and its voice entry is used for both.
    const Row rows[] = {{"sfx/vid03a", 1.0, 0}, {"sfx/vid03b", 5.8, 1}, {"sfx/vid03c", 9.2, 2},
                        {"sfx/vid03d", 14.1, 3}, {"sfx/vid03dadd", 19.6, 3}};
    for (const Row& r : rows) {
        stepTo(opened + r.at + 0.05);
        auto played = effects(r.clip);
        ASSERT_EQ(played.size(), 1u) << r.clip;
        EXPECT_NEAR(played[0].at - opened, r.at, 0.02) << r.clip;
        expectOnlyRed(page->frame.sentenceLabels, r.sentence);
        EXPECT_NE(page->frame.voiceIds[r.sentence], TavioAudio::kNoSound) << r.clip;
    }
    // The two looks at 22.35 s and 22.45 s bracket the end of the narration at 22.4 s: the toggle
    // must still be on at the first and off at the second.
    stepTo(opened + 22.35);
    EXPECT_EQ(page->frame.voiceToggle->getSelectedIndex(), 0u);
    stepTo(opened + 22.45);
    EXPECT_EQ(page->frame.voiceToggle->getSelectedIndex(), 1u);
    expectOnlyRed(page->frame.sentenceLabels, -1);
    EXPECT_EQ(screen(), page);
}

// After the second clip, entry 4 holds its id: switching off stops it, and
// the first clip of sentence 4 plays on.
TEST_F(SceneRead3Test, VoiceOffAfterTheSecondClipStopsOnlyTheSecondClip) {
    SceneRead3* page = open(false);
    // 0.1 s after the extra clip's start at 19.6 s, so entry 3 has already been overwritten with
    // the new id.
    stepTo(opened + 19.7);
    unsigned first = 0, second = 0;
    for (const AudioRecord& r : audio->recordsOf(AudioEvent::EffectStart)) {
        // The extension is part of the search text because "vid03d" alone would also be found in
        // "vid03dadd" and overwrite the first id with the second.
        if (r.path.find("vid03d.ogg") != std::string::npos) first = r.id;
        if (r.path.find("vid03dadd.ogg") != std::string::npos) second = r.id;
    }
    ASSERT_NE(second, 0u);
    EXPECT_EQ(page->frame.voiceIds[3], second);
    page->frame.voiceToggle->activate();
    step(0.1);
    bool firstStopped = false, secondStopped = false;
    for (const AudioRecord& r : audio->recordsOf(AudioEvent::EffectStop)) {
        firstStopped = firstStopped || r.id == first;
        secondStopped = secondStopped || r.id == second;
    }
    EXPECT_TRUE(secondStopped);
    EXPECT_FALSE(firstStopped);
}

// Each point lies in two hotspots. The first touch must start only the earlier one; the second,
// 0.05 s later, finds that one busy and must fall through to the later one without restarting the
// first.
TEST_F(SceneRead3Test, HotspotsSharingEdgesStartTheEarlierOneAndTheLaterOneWhileItIsBusy) {
    open(false, false);
    struct Row { float x, y; const char* first; const char* second; };
    const Row rows[] = {
        {600, 230, "sfx/Shared/03Koran1", "sfx/Shared/03Lem1"},    // newspaper over glue
        {507, 230, "sfx/Shared/03Bambu1", "sfx/Shared/03Lem1"},    // bamboo and glue share x = 507
        {700, 250, "sfx/Shared/03Tito", "sfx/Shared/03Koran1"},    // Tito and newspaper share y = 250
        {740, 160, "sfx/Shared/03Gunting", "sfx/Shared/03Koran1"}, // scissors and newspaper share y = 160
    };
    for (const Row& r : rows) {
        const size_t first = effectCount(r.first), second = effectCount(r.second);
        tap(r.x, r.y);
        step(0.05);
        EXPECT_EQ(effectCount(r.first), first + 1) << r.x << "," << r.y;
        EXPECT_EQ(effectCount(r.second), second) << r.x << "," << r.y;
        tap(r.x, r.y);
        step(0.05);
        EXPECT_EQ(effectCount(r.first), first + 1) << r.x << "," << r.y;
        EXPECT_EQ(effectCount(r.second), second + 1) << r.x << "," << r.y;
        step(3.0);  // both idle again
    }
}

// Checks the knife's shifted anchor and then that animations leave no trace, first all running
// together and then one at a time.
TEST_F(SceneRead3Test, TheKnifeKeepsItsPlaceUnderItsPivotAndEveryAnimationEndsAtRest) {
    SceneRead3* page = open(false, false);
    // (347, 160) with the centre anchor, then (0.8, 0.8) of its 100 x 60.
    EXPECT_FLOAT_EQ(page->Pisau->getAnchorPoint().x, 0.8f);
    EXPECT_FLOAT_EQ(page->Pisau->getAnchorPoint().y, 0.8f);
    // Moving the anchor from 0.5 to 0.8 shifts the position by 0.3 of the size: 347 + 0.3 * 100 =
    // 377 and 160 + 0.3 * 60 = 178. The picture itself stays where it was.
    EXPECT_FLOAT_EQ(page->Pisau->getPositionX(), 377.f);
    EXPECT_FLOAT_EQ(page->Pisau->getPositionY(), 178.f);
    EXPECT_EQ(page->Gunting->getTextureRect().origin, Vec2(0, 0));
    // One frame is half the height of the 84 x 132 sheet; a rect of 132 would show both frames at
    // once.
    EXPECT_EQ(page->Gunting->getTextureRect().size, Size(84, 66));

    const auto sprites = pagecheck::parts(page);
    // The resting poses must be taken before the first touch; later comparisons are made against
    // them.
    const auto rest = snapshot(sprites);
    const auto sheets = pagecheck::sheetPoses(sprites);
    const Vec2 taps[] = {{300, 400}, {750, 350}, {330, 120}, {450, 180}, {549, 160},
                         {780, 130}, {650, 200}, {580, 280}, {745, 545}};
    for (const Vec2& t : taps) tap(t.x, t.y);
    step(0.1);
    // No flag may still be true, which shows that the touches, all made before any time passed,
    // reached every hotspot.
    for (bool ready : page->frame.animReady) EXPECT_FALSE(ready);
    step(1.2);  // the scissors mid-walk: mirrored, on the open or shut frame
    EXPECT_TRUE(page->Gunting->isFlippedX());
    // Brings the total to 2.6 s. The longest runs, bamboo and scissors, take 2.4 s, as the gaps in
    // the auto-play table show (4.4 to 6.8 and 7.8 to 10.2).
    step(1.3);
    expectAtRest(sprites, rest);
    pagecheck::expectSameSheetPoses(sprites, sheets);
    for (bool ready : page->frame.animReady) EXPECT_TRUE(ready);
    for (const Vec2& t : taps) {
        tap(t.x, t.y);
        step(2.6);
        expectAtRest(sprites, rest);
        pagecheck::expectSameSheetPoses(sprites, sheets);
    }
}

// Follows a single touch from its first sound: the burst and the second sound at 0.4 s, the
// emission until 1.7 s, the third sound at 2.0 s, and the last sparks gone by 2.5 s.
TEST_F(SceneRead3Test, TheBambooGivesOneYellowGreenBurstAtPointFourSecondsThatStaysPut) {
    SceneRead3* page = open(false, false);
    tap(450, 180);
    step(2 * kTick);
    const double start = effects("sfx/Shared/03Bambu1").at(0).at;
    ParticleSystem* burst = nullptr;
    // Polls tick by tick so that the burst's appearance is known to within one tick; the 1 s limit
    // ends the loop if none ever comes, and the assertion after it then fails.
    while (!burst && now() - start < 1.0) {
        step(kTick);
        auto bursts = pagecheck::particleSystems(page);
        if (!bursts.empty()) burst = bursts[0];
    }
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(now() - start, 0.4, kTick + 0.001);
    auto bambu2 = effects("sfx/Shared/03Bambu2");
    ASSERT_EQ(bambu2.size(), 1u);
    EXPECT_NEAR(bambu2[0].at - start, 0.4, kTick + 0.001);
    EXPECT_EQ(page->getChildren().back(), burst);
    EXPECT_GT(page->frame.buttonMenu->getLocalZOrder(), burst->getLocalZOrder());
    EXPECT_EQ(burst->getPosition(), Vec2(439, 253));
    EXPECT_FLOAT_EQ(burst->getDuration(), 1.3f);
    // The start green is far above 1 and the system stores it unchanged; the limit applies to the
    // single sparks checked below.
    EXPECT_FLOAT_EQ(burst->getStartColor().g, 50.f);  // kept as given ...
    EXPECT_FLOAT_EQ(burst->getEmissionRate(), 350.f);
    int seen = 0;
    for (int i = 0; i < 60; ++i) {
        step(kTick);
        // ... and clamped per spark: (0.5, 1, 0, 1) fading to black, so green
        // stays twice the red all its life.
        for (const Particle& p : burst->getEmitter().particles()) {
            ++seen;
            ASSERT_GT(p.timeToLive, 0.f);
            ASSERT_LE(p.color.g, 1.f);
            // With the clamped start, a spark half-way through its fade has red 0.25 and green
            // 0.5. Unclamped green would begin at 50 against 0.5 and break the ratio.
            ASSERT_NEAR(p.color.g, 2.f * p.color.r, 1e-3f);
            ASSERT_FLOAT_EQ(p.color.b, 0.f);
            ASSERT_TRUE(std::isfinite(p.deltaColor.g));
        }
        EXPECT_EQ(burst->getPosition(), Vec2(439, 253));  // it does not follow the bamboo
    }
    EXPECT_GT(seen, 0);
    // A second touch while the bamboo is busy starts nothing.
    tap(450, 180);
    step(0.9);
    EXPECT_EQ(effectCount("sfx/Shared/03Bambu1"), 1u);
    // The first burst may still have sparks in the air or be gone already, so one or none is
    // right; two would mean that the busy bamboo had burst again.
    EXPECT_LE(pagecheck::particleSystems(page).size(), 1u);
    step(1.0);  // 1.3 s of emission and the last sparks' 0.8 s are over
    EXPECT_TRUE(pagecheck::particleSystems(page).empty());
    EXPECT_EQ(effects("sfx/Shared/03Bambu3").size(), 1u);
    EXPECT_NEAR(effects("sfx/Shared/03Bambu3")[0].at - start, 2.0, kTick + 0.001);
}

TEST_F(SceneRead3Test, AutoPlayCyclesTwiceAndTurnsToPageFourAtTheEndOfTheNarration) {
    SceneRead3* page = open(true);
    EXPECT_FALSE(page->frame.voiceToggle->isVisible());
    // Touches must do nothing in auto-play. The exact start counts below would show an extra
    // sound.
    tap(300, 400);
    stepTo(opened + 22.35);
    ASSERT_EQ(screen(), page);
    struct Row { const char* sound; std::vector<double> at; };
    const Row rows[] = {{"sfx/Shared/03Kakak", {0.0, 14.2}},      {"sfx/Shared/03Tito", {1.4, 15.6}},
                        {"sfx/Shared/03Pisau", {3.2, 3.8, 17.4, 18.0}}, {"sfx/Shared/03Bambu1", {4.4, 18.6}},
                        {"sfx/Shared/03Benang1", {6.8, 21.0}},    {"sfx/Shared/03Gunting", {7.8, 22.0}},
                        {"sfx/Shared/03Koran1", {10.2}},          {"sfx/Shared/03Lem1", {11.7}},
                        {"sfx/Shared/02Bel", {13.0, 13.6}}};
    for (const Row& r : rows) {
        auto played = effects(r.sound);
        ASSERT_EQ(played.size(), r.at.size()) << r.sound;
        for (size_t i = 0; i < r.at.size(); ++i) EXPECT_NEAR(played[i].at - opened, r.at[i], 0.05) << r.sound;
    }
    stepTo(opened + 22.45);
    EXPECT_TRUE(page->frame.isLeft());
    pagecheck::expectLeavingTo<SceneRead4>(TransitionScene::Kind::PAGE_TURN, false);
    const double left = now();
    // Short enough for the path check below: page 4 uses a "/03" thread sound of its own, but not
    // until 12.8 s into its cycle.
    step(3.0);
    EXPECT_NE(screenAs<SceneRead4>(), nullptr);
    for (const Played& p : effects())
        if (p.at > left) {
            EXPECT_EQ(p.path.find("/03"), std::string::npos) << p.path << " at " << p.at;
        }
}

// Leaving is final for a page, so each button gets a fresh world and a fresh page.
TEST_F(SceneRead3Test, HomePrevAndNextLeadToTheMenuAndTheNeighbouringPages) {
    struct Row { int button; TransitionScene::Kind kind; bool backwards; };
    const Row rows[] = {{0, TransitionScene::Kind::FADE, false},
                        {1, TransitionScene::Kind::PAGE_TURN, true},
                        {2, TransitionScene::Kind::PAGE_TURN, false}};
    for (const Row& r : rows) {
        tearDown();
        setUp();
        SceneRead3* page = open(false);
        MenuItemSprite* buttons[] = {page->frame.homeButton, page->frame.prevButton, page->frame.nextButton};
        page->defaultButtonCallback(buttons[r.button]);
        // The hand-over comes 0.5 s after the press; 0.55 s looks just past it, while the
        // transition can still be examined.
        step(0.55);
        // The target page is a template argument and cannot come from the table, hence one branch
        // per button.
        if (r.button == 0) pagecheck::expectLeavingTo<SceneMenu>(r.kind, r.backwards);
        if (r.button == 1) pagecheck::expectLeavingTo<SceneRead2>(r.kind, r.backwards);
        if (r.button == 2) pagecheck::expectLeavingTo<SceneRead4>(r.kind, r.backwards);
    }
}

// Presses Home twice and the back key while the bamboo runs, then calls the page's own handlers
// after the hand-over, which must change nothing.
TEST_F(SceneRead3Test, ABurstOfPressesAndTheBackKeyHandOverOnceAndNothingOfThePageSoundsAfter) {
    SceneRead3* page = open(false);
    tap(450, 180);  // the bamboo: its sparkles and later sounds would fall after the hand-over
    step(0.1);
    page->defaultButtonCallback(page->frame.homeButton);
    page->defaultButtonCallback(page->frame.homeButton);
    back();
    step(0.1);
    // One click from the first Home press and one from the back key. The second press falls into
    // the button's feedback and makes none.
    EXPECT_EQ(effectCount("sfx/touch"), 2u);
    step(0.45);
    ASSERT_TRUE(page->frame.isLeft());
    pagecheck::expectLeavingTo<SceneMenu>(TransitionScene::Kind::FADE, false);
    const double left = now();
    // Kept to compare with later: a second replacement would put a different scene here.
    const Scene* next = runningScene();
    page->afterClosing();
    page->defaultButtonCallback(page->frame.nextButton);
    page->cekOtomatis();
    page->Partikel1();
    back();
    step(3.0);
    EXPECT_EQ(effectCount("sfx/touch"), 2u);
    EXPECT_EQ(runningScene(), next);
    EXPECT_EQ(effectCount("sfx/Shared/03Bambu3"), 0u);  // due at 2.0 s, after the hand-over
    for (const Played& p : effects())
        if (p.at > left) {
            // "/03" picks out the object sounds; the narration's paths, such as "sfx/vid03a", do
            // not contain it.
            EXPECT_EQ(p.path.find("/03"), std::string::npos) << p.path << " at " << p.at;
        }
}

}  // namespace

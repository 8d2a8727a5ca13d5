// Page 7: the narration, the kite's pivot, every object's sound timeline,
// the dustbin's burst, the Tito/dustbin overlap, every animation at rest,
// auto-play over three passes and the one hand-over.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/render/Label.h"
#include "platform/engine/render/Menu.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transition.h"
#include "services/CustomVar.h"
#include "story/SceneRead6.h"
#include "story/SceneRead7.h"
#include "tests/screens/ScreenWorld.h"
#include "tests/story/StoryFixture.h"
#include "tests/story/StoryFrameTestAccess.h"

using namespace engine;
using namespace screentest;

namespace {

// open() registers these as playable and two tests loop over them, so a sound left out here
// escapes the overlap counts and the silence checks after leaving. 07Sampah3 is listed too, which
// lets its count of zero mean that nothing asked for it.
const std::vector<std::string> kObjectSounds = {
    "sfx/Shared/07Kakak",   "sfx/Shared/03Tito",    "sfx/Shared/07Kucing",  "sfx/Shared/02Jus1",
    "sfx/Shared/07Lem2",    "sfx/Shared/07Sampah1", "sfx/Shared/07Sampah2", "sfx/Shared/07Sampah3",
    "sfx/Shared/07Lem1",    "sfx/Shared/07Benang",  "sfx/Shared/02Bel"};

// A point inside one hotspot only, per hotspot in test order.
const Vec2 kKakakAt(300, 450), kTitoAt(700, 450), kKucingAt(100, 230), kLemAt(570, 250), kSampahAt(900, 300),
    kGuntingAt(760, 170), kBenangAt(470, 250), kBelAt(760, 560);

// Must equal the height that open() gives TitoLayangan.png (120 by 160), because the expected
// pivot position is worked out from it.
constexpr float kKiteH = 160;

// Stands in for page 8 where the test needs page 7 to hand over.
Scene* nextPage() { return Scene::create(); }

// Opens page 7 on generated pictures and registered sounds, then reads the page's own members.
// Expected positions therefore follow from the picture sizes written in open().
class SceneRead7Test : public StoryPageTest {
protected:
    // The two settings are written before the scene is created, so the page is built under them.
    // Call it first in a test: the returned page is the one the other helpers take.
    SceneRead7* open(bool autoPlay, bool playVoice = true) {
        CustomVar::autoPlay = autoPlay;
        CustomVar::playVoice = playVoice;
        writeFramePictures();
        pictures({{"SceneRead7/BGScene7.jpg", 64, 48},         {"SceneRead7/Benang.png", 50, 50},
                  {"SceneRead7/gunting.png", 80, 40},          {"SceneRead7/KakakBadan.png", 120, 160},
                  {"SceneRead7/KakakKepala.png", 100, 110},    {"SceneRead7/KakakTangan.png", 40, 60},
                  {"SceneRead7/Lem.png", 40, 60},              {"SceneRead7/LemTutup.png", 30, 20},
                  {"SceneRead7/PusEkor.png", 60, 40},          {"SceneRead7/PusBadan.png", 120, 70},
                  {"SceneRead7/PusKepala.png", 60, 60},        {"SceneRead7/TempatSampahWadah.png", 110, 150},
                  {"SceneRead7/TempatSampahTutup.png", 120, 30}, {"SceneRead7/TitoTanganKanan.png", 30, 40},
                  {"SceneRead7/TitoBadan.png", 90, 120},       {"SceneRead7/TitoKepala.png", 90, 100},
                  {"SceneRead7/TitoLayangan.png", 120, 160},   {"SceneRead7/TitoTanganKiri.png", 30, 40},
                  {"SceneRead7/Foreground.png", 220, 180},     {"SceneRead7/BelDindoong.png", 50, 60},
                  {"Kelip1.png", 16, 16}});
        sounds({"sfx/vid07a", "sfx/vid07b", "sfx/vid07c", "sfx/vid07cadd", "sfx/vid07d", "sfx/vid07e"}, 2.0);
        sounds({"sfx/touch", "sfx/Shared/BS07"});
        sounds(kObjectSounds);
        run(SceneRead7::scene());
        return screenAs<SceneRead7>();
    }

    // Scans all effect starts and lets the last match win, or returns kNoSound if there is none.
    // The name is compared just before a four-character extension, and the size test keeps the
    // subtraction from wrapping. For sfx/vid07c the ten characters before the extension must
    // match, so sfx/vid07cadd is not mistaken for it.
    unsigned lastIdOf(const std::string& name) const {
        unsigned id = TavioAudio::kNoSound;
        for (const AudioRecord& r : audio->recordsOf(AudioEvent::EffectStart))
            if (r.path.size() >= name.size() + 4 && r.path.compare(r.path.size() - name.size() - 4, name.size(), name) == 0)
                id = r.id;
        return id;
    }

    // Looks at direct children in child order, so a burst counts from the moment it is added until
    // it has been removed from the page.
    static std::vector<ParticleSystem*> bursts(SceneRead7* p) {
        std::vector<ParticleSystem*> out;
        for (Node* child : p->getChildren())
            if (auto* s = dynamic_cast<ParticleSystem*>(child)) out.push_back(s);
        return out;
    }

    // The order matters twice: it is the expected child order of the page, and index 7 is used
    // elsewhere as the bottle cap's place at rest.
    static std::vector<Sprite*> parts(SceneRead7* p) {
        return {p->BGScene7,  p->Benang,        p->gunting,           p->KakakBadan,        p->KakakKepala,
                p->KakakTangan, p->Lem,         p->LemTutup,          p->PusEkor,           p->PusBadan,
                p->PusKepala, p->TempatSampahWadah, p->TempatSampahTutup, p->TitoTanganKanan, p->TitoBadan,
                p->TitoKepala, p->TitoLayangan, p->TitoTanganKiri,    p->Foreground,        p->BelDindoong};
    }
};

TEST_F(SceneRead7Test, NarrationReadsFiveSentencesInSixClipsAndEndsAt26Point9) {
    SceneRead7* page = open(false);
    ASSERT_NE(page, nullptr);
    struct Row { const char* clip; double at; int red; };
    const Row rows[] = {{"sfx/vid07a", 1.0, 0},     {"sfx/vid07b", 6.1, 1},  {"sfx/vid07c", 10.9, 2},
                        {"sfx/vid07cadd", 14.8, 2}, {"sfx/vid07d", 18.5, 3}, {"sfx/vid07e", 22.8, 4}};
    // Times count from one tick before open() returned; a clip listed at 1.0 is expected 1.0 s
    // after that moment, within 0.02 s.
    const double start = now() - kTick;
    for (const Row& r : rows) {
        stepTo(start + r.at + 0.05);
        auto played = effects(r.clip);
        ASSERT_EQ(played.size(), 1u) << r.clip;
        EXPECT_NEAR(played[0].at - start, r.at, 0.02) << r.clip;
        // The third sentence is read in two clips, so label 2 must stay red when sfx/vid07cadd
        // takes over at 14.8.
        expectOnlyRed(page->frame.sentenceLabels, r.red);
        // Both clips of the third sentence share slot 2, so at 14.8 the slot must already hold the
        // id of the newer clip, not that of sfx/vid07c.
        EXPECT_EQ(page->frame.voiceIds[r.red], lastIdOf(r.clip)) << r.clip;
    }
    // The two checks bracket the end at 26.9 s: the toggle still shows index 0 just before it and
    // index 1 just after.
    stepTo(start + 26.85);
    EXPECT_EQ(page->frame.voiceToggle->getSelectedIndex(), 0u);
    stepTo(start + 27.0);
    EXPECT_EQ(page->frame.voiceToggle->getSelectedIndex(), 1u);
    expectOnlyRed(page->frame.sentenceLabels, -1);
    EXPECT_EQ(screen(), page);
    // Label 4 carries the first half of the story's sentence: no full stop.
    EXPECT_EQ(page->frame.sentenceLabels.size(), 5u);
}

TEST_F(SceneRead7Test, TheKiteTurnsNearItsLowerEdgeWithoutMovingAtSetUp) {
    SceneRead7* page = open(false, false);
    EXPECT_NEAR(page->TitoLayangan->getPositionX(), 661, 0.01f);
    // Lowering the anchor from the middle (0.5) to 0.2 would lift the picture by 0.3 of its
    // height. The position drops by the same 0.3 * 160 = 48, from 280 to 232, so the centre is
    // still drawn at 232 + 48 = 280.
    EXPECT_NEAR(page->TitoLayangan->getPositionY(), 280 - 0.3f * kKiteH, 0.01f);
    EXPECT_NEAR(page->TitoLayangan->getAnchorPoint().y, 0.2f, 1e-4f);
    EXPECT_NEAR(page->TitoTanganKiri->getPositionX(), 755, 0.01f);  // a plain anchor
    EXPECT_NEAR(page->TitoTanganKiri->getAnchorPoint().y, 0.1f, 1e-4f);
    const auto all = parts(page);
    // Child 0 is not one of the listed parts, hence the offset of one. Children at equal z draw in
    // this order, so a swapped pair would change which picture covers the other.
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(page->getChildren()[i + 1], all[i]) << i;
}

// Each object's sounds relative to its first one, and when it is idle again.
TEST_F(SceneRead7Test, EveryObjectPlaysItsSoundsOnTimeAndIsIdleAgainAtItsEnd) {
    SceneRead7* page = open(false, false);
    using Row = ObjectRun;
    // A row gives the touch point, the index in animReady, the seconds until idle and the start
    // offsets of the sounds. The glue at index 3, for instance, sounds at 0, 0.5 and 0.9 and is
    // idle again at 1.6.
    const Row rows[] = {
        {kKakakAt, 0, 1.4, {{"sfx/Shared/07Kakak", {0}}}},
        {kTitoAt, 1, 1.6, {{"sfx/Shared/03Tito", {0}}}},
        {kKucingAt, 2, 1.8, {{"sfx/Shared/07Kucing", {0, 0.9}}}},
        {kLemAt, 3, 1.6, {{"sfx/Shared/02Jus1", {0, 0.9}}, {"sfx/Shared/07Lem2", {0.5}}}},
        {kSampahAt, 4, 2.1, {{"sfx/Shared/07Sampah1", {0}}, {"sfx/Shared/07Sampah2", {2.1}}}},
        {kGuntingAt, 5, 1.2, {{"sfx/Shared/07Lem1", {0, 0.6}}}},
        {kBenangAt, 6, 1.6, {{"sfx/Shared/07Benang", {0, 0.4, 0.8, 1.2}}}},
        {kBelAt, 7, 0.5, {{"sfx/Shared/02Bel", {0}}}},
    };
    for (const Row& r : rows) {
        expectObjectRun(page->frame.animReady, r);
        step(0.5);
    }
    EXPECT_EQ(effectCount("sfx/Shared/07Sampah3"), 0u);
}

TEST_F(SceneRead7Test, TheDustbinsBurstHasItsSettingsAndRemovesItself) {
    SceneRead7* page = open(false, false);
    tap(kSampahAt.x, kSampahAt.y);
    step(2 * kTick);
    auto made = bursts(page);
    ASSERT_EQ(made.size(), 1u);
    ParticleSystem* burst = made[0];
    // Added last at z 0: above every picture, the panel and the labels;
    // the buttons (z 1) stay above it.
    EXPECT_EQ(page->getChildren().back(), burst);
    EXPECT_EQ(burst->getLocalZOrder(), 0);
    EXPECT_EQ(page->frame.buttonMenu->getLocalZOrder(), 1);
    EXPECT_NEAR(burst->getPositionX(), 890, 1e-4f);
    EXPECT_NEAR(burst->getPositionY(), 318, 1e-4f);
    EXPECT_FLOAT_EQ(burst->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(burst->getDuration(), 1.5f);
    EXPECT_FLOAT_EQ(burst->getLife(), 1.5f);
    EXPECT_FLOAT_EQ(burst->getStartColor().g, 10.0f);  // kept as given, clamped per particle
    EXPECT_FALSE(burst->isBlendAdditive());
    EXPECT_FLOAT_EQ(burst->getRadialAccel(), -100.f);
    EXPECT_FLOAT_EQ(burst->getStartSpin(), 100.f);
    EXPECT_TRUE(burst->isAutoRemoveOnFinish());
    EXPECT_EQ(burst->getTexture(), TextureCache::getInstance()->addImage("gfx/Kelip1.png"));
    // Infinity would pass the greater-than-zero check that follows, so finiteness is tested
    // separately.
    EXPECT_TRUE(std::isfinite(burst->getEmissionRate()));
    EXPECT_GT(burst->getEmissionRate(), 0.f);

    // Born pale green: the green of 10 is clamped to 1; no life below zero.
    step(0.5);
    // Without a live particle the loop would check nothing and back() on the empty list would be
    // undefined, so the test stops here.
    ASSERT_GT(burst->getParticleCount(), 0);
    for (const Particle& p : burst->getEmitter().particles()) {
        for (float c : {p.color.r, p.color.g, p.color.b, p.color.a}) {
            EXPECT_GE(c, 0.f);
            EXPECT_LE(c, 1.f);
        }
        EXPECT_GT(p.timeToLive, 0.f);
        EXPECT_LE(p.timeToLive, 1.5f + burst->getLifeVar());
    }
    // The last particle in the list is taken as the newest, whose colour has had the least time to
    // move away from the start colour.
    const Particle& youngest = burst->getEmitter().particles().back();
    EXPECT_NEAR(youngest.color.r, 0.5f, 0.02f);
    EXPECT_NEAR(youngest.color.g, 1.0f, 0.03f);
    EXPECT_NEAR(youngest.color.b, 0.8f, 0.02f);
    EXPECT_NEAR(youngest.color.a, 1.0f, 0.02f);

    // Emission ends at 1.5 s; the last particle dies within its life.
    step(1.2);
    // About 1.7 s have passed since the burst began, beyond its 1.5 s of emission. Particles born
    // near the end can live about 1.5 s more, so the system is inactive but still a child of the
    // page.
    EXPECT_FALSE(burst->isActive());
    ASSERT_EQ(bursts(page).size(), 1u);
    // Just after the animation (2.1 s): a second burst beside the fading one.
    step(0.45);
    EXPECT_TRUE(page->frame.animReady[4]);
    tap(kSampahAt.x, kSampahAt.y);
    step(2 * kTick);
    EXPECT_EQ(bursts(page).size(), 2u);
    // The first burst is now about 3.7 s old, past 1.5 s of emission plus 1.5 s of life, while the
    // second is about 1.5 s old and still has particles. Another 2.0 s takes the second past its
    // end as well.
    step(1.5);
    EXPECT_EQ(bursts(page).size(), 1u);  // the first one has removed itself
    step(2.0);
    EXPECT_TRUE(bursts(page).empty());
}

TEST_F(SceneRead7Test, TheSharedStripGoesToTitoUnlessHeIsBusy) {
    open(false, false);
    struct Row { Vec2 at; int taps; std::vector<const char*> started; };
    // Tito's area and the dustbin's overlap around x 836 to 837. In the third row two taps come
    // with no step between them: the first makes Tito busy, so the second falls through to the
    // dustbin. At 838 Tito is out of reach and the dustbin answers while he is idle.
    const Row rows[] = {
        {{836, 300}, 1, {"sfx/Shared/03Tito"}},
        {{837, 420}, 1, {"sfx/Shared/03Tito"}},
        {{836.5f, 220}, 2, {"sfx/Shared/03Tito", "sfx/Shared/07Sampah1"}},
        {{838, 300}, 1, {"sfx/Shared/07Sampah1"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.at.x << "," << r.at.y << " x" << r.taps);
        std::vector<size_t> before;
        // Counts add up over the whole test, so each row compares against its own starting counts.
        for (const std::string& s : kObjectSounds) before.push_back(effectCount(s));
        for (int i = 0; i < r.taps; ++i) tap(r.at.x, r.at.y);
        step(2 * kTick);
        for (size_t i = 0; i < kObjectSounds.size(); ++i) {
            bool expected = false;
            for (const char* s : r.started) expected = expected || kObjectSounds[i] == s;
            EXPECT_EQ(effectCount(kObjectSounds[i]) - before[i], expected ? 1u : 0u) << kObjectSounds[i];
        }
        // Longer than the dustbin's 2.1 s, so both objects are idle for the next row and the late
        // 07Sampah2 has sounded before the new counts are taken.
        step(2.5);
    }
}

TEST_F(SceneRead7Test, EveryAnimationEndsAtRest) {
    SceneRead7* page = open(false, false);
    const auto all = parts(page);
    const auto rest = snapshot(all);
    // The comparison with the resting state comes after both rounds, so a small offset left behind
    // by a run has the chance to build up.
    for (int round = 0; round < 2; ++round) {
        // No time passes between the taps, so all eight animations overlap and must not disturb
        // one another's parts.
        for (const Vec2& t : {kKakakAt, kTitoAt, kKucingAt, kLemAt, kSampahAt, kGuntingAt, kBenangAt, kBelAt})
            tap(t.x, t.y);
        step(2 * kTick);
        for (bool ready : page->frame.animReady) EXPECT_FALSE(ready) << "round " << round;
        step(0.35);
        // The cap is off the bottle on its way up and left.
        if (round == 0) {
            EXPECT_LT(page->LemTutup->getPositionX(), rest[7].position.x - 10);
        }
        // With the 0.35 s before it this outlasts the longest animation, the dustbin's 2.1 s, so
        // the next round finds all objects idle and its taps are accepted.
        step(2.0);
    }
    expectAtRest(all, rest);
    for (bool ready : page->frame.animReady) EXPECT_TRUE(ready);
}

TEST_F(SceneRead7Test, AutoPlayRunsThreePassesAndTheCatIsSilentAfterThePageTurns) {
    SceneRead7* page = open(true);
    // Slot 2 is the exit for closing mode 2, the one checked after the narration ends. It must be
    // replaced before that moment, since the page leaves by itself.
    StoryFrameTestAccess::setExitTarget(page->frame, 2, &nextPage);
    EXPECT_FALSE(page->frame.voiceToggle->isVisible());
    const double start = now() - kTick;
    tap(kKucingAt.x, kKucingAt.y);  // ignored in auto-play
    stepTo(start + 26.85);
    struct Row { const char* sound; std::vector<double> at; };
    // An object starts when the one before it ends, so a pass lasts the sum of the run times: 1.4
    // + 1.6 + 1.8 + 1.6 + 2.1 + 1.2 + 1.6 + 0.5 = 11.8 s. The cat starts at 1.4 + 1.6 = 3.0, then
    // at 14.8 and 26.6. The third pass is cut short by the end of the narration.
    const Row rows[] = {{"sfx/Shared/07Kakak", {0.0, 11.8, 23.6}},
                        {"sfx/Shared/03Tito", {1.4, 13.2, 25.0}},
                        {"sfx/Shared/07Kucing", {3.0, 3.9, 14.8, 15.7, 26.6}},
                        {"sfx/Shared/07Lem2", {5.3, 17.1}},
                        {"sfx/Shared/07Sampah1", {6.4, 18.2}},
                        {"sfx/Shared/07Sampah2", {8.5, 20.3}},
                        {"sfx/Shared/07Lem1", {8.5, 9.1, 20.3, 20.9}},
                        {"sfx/Shared/02Bel", {11.3, 23.1}}};
    for (const Row& r : rows) {
        const auto times = timesOf(r.sound, start);
        // The loop below indexes the expected times by the number of recorded ones, so the sizes
        // must agree before it runs.
        ASSERT_EQ(times.size(), r.at.size()) << r.sound;
        for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], r.at[i], 0.06) << r.sound << " #" << i;
    }
    stepTo(start + 26.95);
    EXPECT_TRUE(page->frame.isLeft());
    EXPECT_EQ(page->frame.closingMode, 2);
    TransitionScene* turn = Director::getInstance()->getRunningTransition();
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->getKind(), TransitionScene::Kind::PAGE_TURN);
    EXPECT_FALSE(turn->isBackwards());
    const double left = now();
    // The cat's second sound was due at 27.5.
    stepTo(start + 29.0);
    for (const std::string& s : kObjectSounds)
        for (const Played& p : effects(s)) EXPECT_LT(p.at, left) << s;
    // Five and not six: the third pass got as far as the cat's first sound at 26.6, and its
    // follow-up 0.9 s later was dropped with the page.
    EXPECT_EQ(effectCount("sfx/Shared/07Kucing"), 5u);
    EXPECT_EQ(effectsStillPlaying(), 0u);
}

TEST_F(SceneRead7Test, TheBackKeyThenPrevLeaveOnceAndNothingOfThePageFollows) {
    SceneRead7* page = open(false, false);
    // Leaves work pending on the page, a running burst and a sound due at 2.1 s, so that leaving
    // has something to cancel.
    tap(kSampahAt.x, kSampahAt.y);
    step(0.3);
    back();  // Home
    step(2 * kTick);
    page->defaultButtonCallback(page->frame.prevButton);  // the later press decides
    page->defaultButtonCallback(page->frame.prevButton);  // still in its feedback
    back();                                               // Home is still in its feedback: one click only
    step(2 * kTick);
    EXPECT_EQ(effectCount("sfx/touch"), 4u);  // click and Home, Prev, the second click
    EXPECT_EQ(page->frame.closingMode, 1);
    step(0.5);
    EXPECT_TRUE(page->frame.isLeft());
    const double left = now();
    // The dustbin's own burst may still be fading, so the count is compared with its earlier value
    // and not with zero.
    const size_t burstsBefore = bursts(page).size();
    page->Partikel1();  // a left page starts no burst
    EXPECT_EQ(bursts(page).size(), burstsBefore);
    // By now more than 2.8 s have passed since the dustbin was touched, so its 2.1 s sound would
    // have been heard if the left page were still running its steps.
    step(2.0);
    EXPECT_EQ(effectCount("sfx/Shared/07Sampah2"), 0u);  // due at 2.1
    for (const std::string& s : kObjectSounds)
        for (const Played& p : effects(s)) EXPECT_LT(p.at, left) << s;
    EXPECT_NE(screenAs<SceneRead6>(), nullptr);
}

}  // namespace

// Page 8 on the shared story frame: narration, hotspots, the animations at
// rest, the auto-play cycle, the dog, the duck and the chameleon, and the
// ways out (Prev turns forwards, Next fades to the ending page with the depth
// test left on).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/engine/render/Label.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transition.h"
#include "services/CustomVar.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead8.h"
#include "story/SceneTamat.h"
#include "tests/screens/ScreenWorld.h"
#include "tests/story/StoryFixture.h"

using namespace engine;
using namespace screentest;

namespace {

enum { kKakak, kTito, kBebek, kAnjing, kTupai, kBunglon };

const Vec2 kKakakSpot(445, 300), kTitoSpot(600, 200), kBebekSpot(740, 200), kAnjingSpot(850, 350),
    kTupaiSpot(300, 470), kBunglonSpot(130, 170);

const Rect kDogLeft(0, 0, 120, 121), kDogRight(120, 0, 120, 121);

class SceneRead8Test : public StoryPageTest {
protected:
    SceneRead8* open(bool autoPlay, bool playVoice = true) {
        CustomVar::autoPlay = autoPlay;
        CustomVar::playVoice = playVoice;
        writeFramePictures();
        for (const char* name :
             {"BGScene1A.jpg", "BGScene1B.png", "BebekEkor.png", "BebekBadan.png", "BebekKepala.png", "KakakBadan.png",
              "KakakKepala.png", "KakakTangan.png", "TitoTanganKiri.png", "TitoBadan.png", "TitoBenang.png",
              "TitoKaleng.png", "TitoKepala.png", "TitoLayangan.png", "TitoTanganKanan.png", "Tupai.png",
              "Forefround.png", "BunglonBadan.png", "BunglonLidah.png", "BunglonMata.png"})
            picture(std::string("SceneRead8/") + name, 24, 20);
        rawPicture("gfx/SceneRead8/Anjing.png", 240, 121);
        std::error_code ignored;
        std::filesystem::create_directories(assets() + "fonts", ignored);
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", assets() + "fonts/gothicB.ttf",
                                   ignored);
        sounds({"sfx/vid08a", "sfx/vid08b", "sfx/vid08c", "sfx/vid08d", "sfx/touch", "sfx/Shared/BS01",
                "sfx/Shared/07Kakak", "sfx/Shared/03Tito", "sfx/Shared/08Bebek", "sfx/Shared/08Bebek2",
                "sfx/Shared/08Gukguk1", "sfx/Shared/08Gukguk2", "sfx/Shared/08Gukguk3", "sfx/Shared/08Tupai",
                "sfx/Shared/03Lem1", "sfx/Shared/05Panah", "sfx/Shared/07Lem1", "sfx/tamat"});
        run(SceneRead8::scene());
        start = now() - kTick;
        return screenAs<SceneRead8>();
    }

    void tapAt(const Vec2& p) const { tap(p.x, p.y); }

    static void expectTimes(const std::vector<Played>& played, const std::vector<double>& want, double from,
                            const std::string& what) {
        ASSERT_EQ(played.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(played[i].at - from, want[i], 0.05) << what << " " << i;
    }

    // Every picture part of the page but the dog, which bobs all the time.
    std::vector<Sprite*> stillParts(SceneRead8* page) const {
        std::vector<Sprite*> parts;
        for (Node* child : page->getChildren())
            if (auto* s = dynamic_cast<Sprite*>(child))
                if (s != page->Anjing) parts.push_back(s);
        return parts;
    }

    double start = 0.0;
};

TEST_F(SceneRead8Test, NarrationPlaysEachClipOnTimeAndEndsAt16_5) {
    SceneRead8* page = open(false);
    ASSERT_NE(page, nullptr);
    const char* texts[] = {"Sore harinya, Tito bermain layang-layang bersama Kakak.",
                           "Ia merasa bangga pada layang-layang yang dibuatnya sendiri.", "Nah Teman-teman dirumah ",
                           "juga bisa lho membuat layang-layang sendiri! Selamat berkreasi..."};
    ASSERT_EQ(page->frame.sentenceLabels.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(page->frame.sentenceLabels[i]->getString(), texts[i]);

    struct Row { const char* clip; double at; int red; };
    const Row rows[] = {
        {"sfx/vid08a", 1.0, 0}, {"sfx/vid08b", 5.1, 1}, {"sfx/vid08c", 9.2, 2}, {"sfx/vid08d", 11.2, 3}};
    for (const Row& r : rows) {
        stepTo(start + r.at + 0.05);
        expectTimes(effects(r.clip), {r.at}, start, r.clip);
        expectOnlyRed(page->frame.sentenceLabels, r.red);
        EXPECT_NE(page->frame.voiceIds[r.red], TavioAudio::kNoSound) << r.clip;
    }
    stepTo(start + 16.45);
    EXPECT_EQ(page->frame.voiceToggle->getSelectedIndex(), 0u);
    stepTo(start + 16.55);
    EXPECT_EQ(page->frame.voiceToggle->getSelectedIndex(), 1u);
    expectOnlyRed(page->frame.sentenceLabels, -1);
    EXPECT_EQ(screen(), page);  // read-by-myself: the page stays
}

TEST_F(SceneRead8Test, TheColourOverlayIsACopyOfTheBodyMadeInvisible) {
    SceneRead8* page = open(false, false);
    EXPECT_EQ(page->BunglonWarna->getOpacity(), 0);
    EXPECT_EQ(page->BunglonBadan->getOpacity(), 255);
    EXPECT_EQ(page->BunglonWarna->getPosition(), page->BunglonBadan->getPosition());
    EXPECT_EQ(page->BunglonWarna->getContentSize(), page->BunglonBadan->getContentSize());
    // The dog stands between the two background layers.
    const auto& children = page->getChildren();
    auto indexOf = [&](Node* n) { return std::find(children.begin(), children.end(), n) - children.begin(); };
    EXPECT_EQ(indexOf(page->Anjing), indexOf(page->BGScene1A) + 1);
    EXPECT_EQ(indexOf(page->BGScene1B), indexOf(page->Anjing) + 1);
    EXPECT_EQ(page->Anjing->getTextureRect().origin, kDogLeft.origin);
    EXPECT_EQ(page->Anjing->getTextureRect().size, kDogLeft.size);
}

TEST_F(SceneRead8Test, HotspotsInOrderEdgesCountAndTheDuckDogStripGoesToTheDuckFirst) {
    SceneRead8* page = open(false, false);
    struct Row { Vec2 at; const char* sound; double wait; };
    const Row rows[] = {
        {{370, 93}, "sfx/Shared/07Kakak", 1.5},     // Kakak's lower-left corner
        {{520, 493}, "sfx/Shared/07Kakak", 1.5},    // Kakak's upper-right corner
        {{62, 123}, "sfx/Shared/03Lem1", 3.7},      // the chameleon's lower-left corner
        {{212, 223}, "sfx/Shared/03Lem1", 3.7},     // its upper-right corner
        {{213, 224}, nullptr, 0.1},                 // just outside, inside nobody
        {{795, 260}, "sfx/Shared/08Bebek", 0.1},    // the strip shared by duck and dog: the duck
        {{795, 260}, "sfx/Shared/08Gukguk1", 3.0},  // the duck busy: the dog
    };
    for (const Row& r : rows) {
        const size_t before = audio->count(AudioEvent::EffectStart);
        const size_t sounded = r.sound ? effectCount(r.sound) : 0;
        tapAt(r.at);
        step(0.05);
        if (r.sound) {
            EXPECT_EQ(effectCount(r.sound), sounded + 1) << r.at.x << "," << r.at.y;
        } else {
            EXPECT_EQ(audio->count(AudioEvent::EffectStart), before) << r.at.x << "," << r.at.y;
        }
        step(r.wait);
    }
    for (bool ready : page->frame.animReady) EXPECT_TRUE(ready);
}

// Each animation leaves every part as it found it (the dog, which bobs and
// ends one unit low, has a test of its own).
TEST_F(SceneRead8Test, EveryAnimationEndsAtRest) {
    SceneRead8* page = open(false, false);
    const std::vector<Sprite*> parts = stillParts(page);
    const auto rest = snapshot(parts);
    std::vector<Rect> frames;
    for (Sprite* s : parts) frames.push_back(s->getTextureRect());

    for (const Vec2& t : {kKakakSpot, kTitoSpot, kBebekSpot, kAnjingSpot, kTupaiSpot, kBunglonSpot}) tapAt(t);
    step(0.1);
    for (bool ready : page->frame.animReady) EXPECT_FALSE(ready);
    step(3.6);
    for (bool ready : page->frame.animReady) EXPECT_TRUE(ready);
    // The duck again and again: each hop ends where it began.
    for (int i = 0; i < 3; ++i) {
        tapAt(kBebekSpot);
        step(2.7);
    }
    expectAtRest(parts, rest);
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_FALSE(parts[i]->isFlippedX()) << "part " << i;
        EXPECT_EQ(parts[i]->getTextureRect().origin, frames[i].origin) << "part " << i;
        EXPECT_EQ(parts[i]->getTextureRect().size, frames[i].size) << "part " << i;
    }
}

TEST_F(SceneRead8Test, TheDuckFinishesOnceAt2_6) {
    SceneRead8* page = open(false, false);
    tapAt(kBebekSpot);
    step(3 * kTick);
    const double began = effects("sfx/Shared/08Bebek").at(0).at;
    stepTo(began + 2.55);
    EXPECT_FALSE(page->frame.animReady[kBebek]);
    stepTo(began + 2.65);
    EXPECT_TRUE(page->frame.animReady[kBebek]);
    expectTimes(effects("sfx/Shared/08Bebek"), {0.0, 1.2}, began, "quacks");

    // The hop is shared by the three parts, and only one of them carries the
    // finish step: the body's and the head's hops end without it.
    page->frame.animReady[kBebek] = false;
    page->animasi2(page->BebekBadan);
    page->animasi2(page->BebekKepala);
    step(2.8);
    EXPECT_FALSE(page->frame.animReady[kBebek]);
    page->animasi2(page->BebekEkor);
    step(2.8);
    EXPECT_TRUE(page->frame.animReady[kBebek]);
}

TEST_F(SceneRead8Test, TheDogLeapsBarksChangesPoseAndEndsOneUnitLowStillBobbing) {
    SceneRead8* page = open(false, false);
    Sprite* dog = page->Anjing;
    // Caught mid-bob: the dog is not at its place when touched.
    stepTo(start + 0.45);
    ASSERT_LT(dog->getPositionY(), 300.9f);
    tapAt(kAnjingSpot);
    step(3 * kTick);
    const double began = effects("sfx/Shared/08Gukguk1").at(0).at;

    struct Row { double at; Vec2 position; Rect pose; };
    const Row rows[] = {
        {0.15, {NAN, NAN}, kDogLeft},   {0.45, {NAN, NAN}, kDogRight}, {0.50, {821, 328}, kDogRight},
        {0.65, {NAN, NAN}, kDogLeft},   {1.05, {NAN, NAN}, kDogRight}, {1.25, {NAN, NAN}, kDogLeft},
        {1.55, {841, 245}, kDogLeft},   {2.45, {NAN, NAN}, kDogRight}, {2.75, {NAN, NAN}, kDogLeft},
        {2.80, {841, 300}, kDogLeft},
    };
    for (const Row& r : rows) {
        stepTo(began + r.at);
        EXPECT_EQ(dog->getTextureRect().origin, r.pose.origin) << r.at;
        if (!std::isnan(r.position.x)) {
            EXPECT_NEAR(dog->getPositionX(), r.position.x, 0.2f) << r.at;
            EXPECT_NEAR(dog->getPositionY(), r.position.y, 0.2f) << r.at;
        }
    }
    expectTimes(effects("sfx/Shared/08Gukguk2"), {0.8}, began, "second bark");
    expectTimes(effects("sfx/Shared/08Gukguk3"), {1.8}, began, "third bark");
    EXPECT_TRUE(page->frame.animReady[kAnjing]);

    // The bob goes on from one unit low: between 298 and 300.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 40; ++i) {
        step(kTick);
        low = std::min(low, dog->getPositionY());
        high = std::max(high, dog->getPositionY());
    }
    EXPECT_NEAR(low, 298.f, 0.2f);
    EXPECT_NEAR(high, 300.f, 0.2f);

    // The next run starts by going back to the place: it ends one low again,
    // not two.
    tapAt(kAnjingSpot);
    step(3 * kTick);
    const double again = effects("sfx/Shared/08Gukguk1").at(1).at;
    stepTo(again + 2.80);
    EXPECT_NEAR(dog->getPositionX(), 841.f, 0.2f);
    EXPECT_NEAR(dog->getPositionY(), 300.f, 0.2f);
    EXPECT_EQ(dog->getTextureRect().origin, kDogLeft.origin);
    step(1.0);
    EXPECT_GT(dog->getNumberOfRunningActions(), 0u);
}

TEST_F(SceneRead8Test, TheChameleonsOverlayFadesInTintsAndEndsInvisibleYellow) {
    SceneRead8* page = open(false, false);
    Sprite* overlay = page->BunglonWarna;
    tapAt(kBunglonSpot);
    step(3 * kTick);
    const double began = effects("sfx/Shared/03Lem1").at(0).at;
    // Each colour as it is reached and held (brown is reached at 1.0 s, when
    // the change to cyan begins).
    struct Check { double at; int opacity; Color3B tint; int tolerance; };
    const Check checks[] = {
        {0.35, 0, Color3B(255, 255, 255), 0}, {1.00, 200, Color3B(153, 102, 51), 10},
        {1.45, 200, Color3B(5, 250, 220), 0}, {2.05, 200, Color3B(255, 5, 15), 0},
        {2.65, 200, Color3B(50, 250, 5), 0},  {3.10, 200, Color3B(220, 255, 5), 0},
        {3.65, 0, Color3B(220, 255, 5), 0},
    };
    for (const Check& c : checks) {
        stepTo(began + c.at);
        EXPECT_EQ(overlay->getOpacity(), c.opacity) << c.at;
        const Color3B got = overlay->getColor();
        EXPECT_NEAR(got.r, c.tint.r, c.tolerance) << c.at;
        EXPECT_NEAR(got.g, c.tint.g, c.tolerance) << c.at;
        EXPECT_NEAR(got.b, c.tint.b, c.tolerance) << c.at;
    }
    EXPECT_TRUE(page->frame.animReady[kBunglon]);
    expectTimes(effects("sfx/Shared/05Panah"), {0.4, 1.0, 1.6, 2.2, 2.8}, began, "colour sounds");
    expectTimes(effects("sfx/Shared/07Lem1"), {3.2, 3.2, 3.2, 3.2}, began, "the hop back, once per part");
    // The next run tints from yellow: half-way to brown its blue is about
    // (5 + 51) / 2, not (255 + 51) / 2.
    tapAt(kBunglonSpot);
    step(3 * kTick);
    const double again = effects("sfx/Shared/03Lem1").at(1).at;
    stepTo(again + 0.7);
    EXPECT_NEAR(overlay->getColor().b, 28, 6);
}

TEST_F(SceneRead8Test, AutoPlayCyclesTwoPassesOneStartPerFinishAndFadesToTheEndingPage) {
    SceneRead8* page = open(true);
    EXPECT_FALSE(page->frame.voiceToggle->isVisible());
    tapAt(kTupaiSpot);  // touches start nothing in auto-play
    stepTo(start + 16.4);
    struct Row { const char* sound; std::vector<double> at; };
    const Row rows[] = {
        {"sfx/Shared/07Kakak", {0.0, 12.9}},
        {"sfx/Shared/03Tito", {1.4, 14.3}},
        {"sfx/Shared/08Bebek", {3.0, 4.2, 15.9}},
        {"sfx/Shared/08Gukguk1", {5.6}},  // the duck's one finish starts the dog once
        {"sfx/Shared/08Gukguk2", {6.4}},
        {"sfx/Shared/08Tupai", {8.4}},
        {"sfx/Shared/03Lem1", {9.3}},
        {"sfx/Shared/07Lem1", {12.5, 12.5, 12.5, 12.5}},
    };
    for (const Row& r : rows) expectTimes(effects(r.sound), r.at, start, r.sound);
    EXPECT_EQ(screen(), page);

    // The narration ends at 16.5 s: a fade of 1.0 s to the ending page with
    // the depth test on; the duck's second quack at 17.1 s never sounds.
    CustomVar::playVoice = false;
    stepTo(start + 16.55);
    TransitionScene* fade = Director::getInstance()->getRunningTransition();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getKind(), TransitionScene::Kind::FADE);
    EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
    EXPECT_TRUE(Director::getInstance()->isDepthTest());
    EXPECT_TRUE(CustomVar::playVoice);
    stepTo(start + 18.0);
    expectTimes(effects("sfx/Shared/08Bebek"), {3.0, 4.2, 15.9}, start, "after leaving");
    EXPECT_NE(screenAs<SceneTamat>(), nullptr);
    EXPECT_TRUE(Director::getInstance()->isDepthTest());  // the ending page leaves it on
}

// The ways out, each from a fresh page. A way to a screen that is not in
// this build yet leaves the page in place and says so.
TEST_F(SceneRead8Test, LeavingTableWithTheDepthFlag) {
    enum class How { HOME, PREV, NEXT, BACK_KEY };
    struct Row {
        How how;
        int closingMode;
        const char* target;
        TransitionScene::Kind kind;
        bool backwards;
        bool depthTest;
        bool mayBeMissing;  // another helper's page, wired at merge
    };
    const Row rows[] = {
        {How::HOME, 0, "SceneMenu", TransitionScene::Kind::FADE, false, false, false},
        {How::BACK_KEY, 0, "SceneMenu", TransitionScene::Kind::FADE, false, false, false},
        {How::PREV, 1, "SceneRead7", TransitionScene::Kind::PAGE_TURN, false, true, true},  // forwards, like Next
        {How::NEXT, 2, "SceneTamat", TransitionScene::Kind::FADE, false, true, false},
    };
    for (const Row& r : rows) {
        tearDown();
        setUp();
        SceneRead8* page = open(false, false);
        switch (r.how) {
            case How::HOME: page->defaultButtonCallback(page->frame.homeButton); break;
            case How::PREV: page->defaultButtonCallback(page->frame.prevButton); break;
            case How::NEXT: tap(964, 50); break;
            case How::BACK_KEY: back(); break;
        }
        step(0.45);
        EXPECT_EQ(page->frame.closingMode, r.closingMode) << r.target;
        EXPECT_EQ(Director::getInstance()->getRunningTransition(), nullptr) << r.target;
        step(0.1);
        TransitionScene* turn = Director::getInstance()->getRunningTransition();
        if (!turn) {
            EXPECT_TRUE(r.mayBeMissing) << r.target;
            EXPECT_TRUE(logs->contains(std::string("SceneRead8: ") + r.target + " is not in this build")) << r.target;
            EXPECT_EQ(screen(), page) << r.target;
            continue;
        }
        EXPECT_EQ(turn->getKind(), r.kind) << r.target;
        EXPECT_FLOAT_EQ(turn->getDuration(), 1.0f) << r.target;
        EXPECT_EQ(turn->isBackwards(), r.backwards) << r.target;
        EXPECT_EQ(Director::getInstance()->isDepthTest(), r.depthTest) << r.target;
        Node* next = turn->getInScene()->getChildByTag(1);
        if (r.how == How::NEXT) {
            EXPECT_NE(dynamic_cast<SceneTamat*>(next), nullptr);
        } else if (r.closingMode == 0) {
            EXPECT_NE(dynamic_cast<SceneMenu*>(next), nullptr) << r.target;
        }
    }
}

TEST_F(SceneRead8Test, ABurstOfPressesHandsOverOnceAndTheLeftPageStaysSilent) {
    SceneRead8* page = open(false);
    for (int i = 0; i < 4; ++i) {
        tap(964, 50);
        step(kTick);
    }
    step(0.6);
    EXPECT_EQ(effectCount("sfx/touch"), 1u);
    ASSERT_TRUE(page->frame.isLeft());
    ASSERT_TRUE(Director::getInstance()->isTransitionRunning());
    EXPECT_EQ(music("sfx/tamat").size(), 1u);
    // Whatever still reaches the left page during the fade does nothing.
    const size_t effectsBefore = audio->count(AudioEvent::EffectStart);
    page->afterClosing();
    page->defaultButtonCallback(page->frame.homeButton);
    page->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
    page->playAnimKakak();
    page->bKakakFinish();
    page->cekOtomatis();
    step(0.8);
    EXPECT_EQ(audio->count(AudioEvent::EffectStart), effectsBefore);
    EXPECT_EQ(music("sfx/tamat").size(), 1u);
    EXPECT_NE(screenAs<SceneTamat>(), nullptr);
}

}  // namespace

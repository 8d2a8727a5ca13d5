// The ending page: what the mode and the "MUSIC" switch decide at 10.5 s,
// the voice loop and its one-line rule, hit boxes that follow the idle
// motions, Close and the back key, and the one hand-over to the menu.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/engine/render/Label.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Touch.h"
#include "platform/engine/scene/Transition.h"
#include "services/CustomVar.h"
#include "services/TavioAudio.h"
#include "shell/SceneMenu.h"
#include "story/SceneTamat.h"
#include "tests/screens/ScreenWorld.h"
#include "tests/story/SceneTamatTestAccess.h"

using namespace engine;
using namespace screentest;

namespace {

// Counts the calls to fakeMenu. The tests read it as the number of hand-overs, so SetUp puts it
// back to zero each time.
int menuMade = 0;
// The Director's time at the latest fakeMenu call. It stays at -1 until a hand-over happens.
double menuMadeAt = -1.0;

// Stands in for the menu's factory: it records the call and its moment, then returns an empty
// scene, so the fade has something to lead to.
Scene* fakeMenu() {
    ++menuMade;
    menuMadeAt = Director::getInstance()->getTotalTime();
    return Scene::create();
}

const Vec2 kCeriSpot(100, 200);
const Vec2 kNenekSpot(900, 200);
const Vec2 kCloseSpot(970, 714);

class SceneTamatTest : public ScreenTest {
protected:
    // Keeps the build's own factory before putting fakeMenu in its place. The pointer is static,
    // so without the restore in TearDown the fake would stay for whatever test runs next.
    void SetUp() override {
        ScreenTest::SetUp();
        saved = SceneTamatTestAccess::menuScene();
        SceneTamatTestAccess::menuScene() = &fakeMenu;
        menuMade = 0;
        menuMadeAt = -1.0;
    }
    void TearDown() override {
        SceneTamatTestAccess::menuScene() = saved;
        ScreenTest::TearDown();
    }

    // Each character picture holds two frames side by side: 392 wide gives frames of 196, and 606
    // gives frames of 303. Both tunes get 20 s, so neither ends by itself around the 10.5 s mark.
    // The errors of the font copy are swallowed here.
    void writeFixtures(bool withMascot = true) const {
        pictures({{"BackgroundTamat.jpg", 64, 48}, {"ButtonClose.png", 80, 80}});
        if (withMascot) rawPicture("gfx/TamatNilo.png", 392, 233);
        rawPicture("gfx/TamatNenek.png", 606, 345);
        std::error_code ignored;
        std::filesystem::create_directories(assets() + "fonts", ignored);
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                   assets() + "fonts/FREESCPT.ttf", ignored);
        sound("sfx/tamat", 20.0);
        sound("sfx/theme", 20.0);
        sounds({"sfx/tamat_bye", "sfx/tamat_nenek"}, 1.0);
        sound("sfx/touch");
    }

    // The switches and the fixture files are set before the scene is built, so the page finds them
    // from its first moment. One tick is taken off the clock because the page has already run for
    // one tick when run returns; `start` is thus the page's own zero, and times like 10.5 s count
    // from it.
    SceneTamat* open(bool autoPlay, bool music = true, bool withMascot = true) {
        CustomVar::autoPlay = autoPlay;
        TavioAudio::setMusicEnabled(music);
        writeFixtures(withMascot);
        run(SceneTamat::scene());
        start = now() - kTick;
        return screenAs<SceneTamat>();
    }

    void tapAt(const Vec2& p) const { tap(p.x, p.y); }
    double at(const Played& p) const { return p.at - start; }

    // Gives the stops relative to `start`, so a test that compares them with menuMadeAt has to add
    // `start` back.
    std::vector<double> musicStops() const {
        std::vector<double> out;
        for (const AudioRecord& r : audio->recordsOf(AudioEvent::MusicStop)) out.push_back(r.at - start);
        return out;
    }

    // The size check comes first because it guards the index in the loop. As an ASSERT inside a
    // helper, it ends only this helper; the calling test goes on.
    static void expectTimes(const std::vector<Played>& played, const std::vector<double>& want, double start,
                            const char* what) {
        ASSERT_EQ(played.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(played[i].at - start, want[i], 0.03) << what << " " << i;
    }

    // The factory found by SetUp. CloseLeadsToTheMainMenu also uses it, to undo the fake for one
    // test.
    SceneTamatTestAccess::Factory saved = nullptr;
    double start = 0.0;
};


// --- what 10.5 s brings, by mode and music switch ------------------------------

struct ModeRow {
    // In the four rows, `leaves` follows autoPlay alone and `themeThere` follows music alone, so
    // the table shows that neither switch affects the other's result.
    bool autoPlay;
    bool music;
    bool leaves;      // at 10.5 s
    bool themeThere;  // "sfx/theme" started at 10.5 s
};

class SceneTamatModes : public SceneTamatTest, public ::testing::WithParamInterface<ModeRow> {};

TEST_P(SceneTamatModes, TheOpeningEndsAt10_5ByModeAndMusicSwitch) {
    const ModeRow row = GetParam();
    SceneTamat* page = open(row.autoPlay, row.music);
    ASSERT_NE(page, nullptr);
    // The ending tune is expected in all four rows, so it starts even with the music switch off;
    // only the theme obeys that switch.
    auto tune = music("sfx/tamat");
    ASSERT_EQ(tune.size(), 1u);
    EXPECT_NEAR(at(tune[0]), 0.0, 0.02);
    EXPECT_TRUE(page->endingTunePlaying);

    // The checks at 10.45 s and 10.55 s enclose the moment: nothing may happen early, and
    // everything must have happened 0.05 s after.
    stepTo(start + 10.45);
    EXPECT_EQ(menuMade, 0);
    EXPECT_TRUE(music("sfx/theme").empty());

    stepTo(start + 10.55);
    auto theme = music("sfx/theme");
    ASSERT_EQ(theme.size(), row.themeThere ? 1u : 0u);
    if (row.themeThere) {
        EXPECT_NEAR(at(theme[0]), 10.5, 0.02);
    }
    EXPECT_EQ(menuMade, row.leaves ? 1 : 0);
    if (row.leaves) {
        EXPECT_NEAR(menuMadeAt - start, 10.5, 0.02);
        // The tune stops at the hand-over, before the fade.
        auto stops = musicStops();
        ASSERT_FALSE(stops.empty());
        EXPECT_NEAR(stops.front(), 10.5, 0.02);
        TransitionScene* fade = Director::getInstance()->getRunningTransition();
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->getKind(), TransitionScene::Kind::FADE);
        EXPECT_FLOAT_EQ(fade->getDuration(), 0.25f);
        // In the auto-play rows the page is already on its way out, so what follows holds only for
        // the rows that stay.
        return;
    }
    // The flag drops at 10.5 s even when no theme starts. A later Close then finds no ending tune
    // to replace and leaves the music as it is.
    EXPECT_FALSE(page->endingTunePlaying);
    // Leaving later keeps the theme that plays: none is started again.
    stepTo(start + 11.0);
    tapAt(kCloseSpot);
    // Close waits 0.5 s before it hands over, so 0.6 s is enough to see the menu made.
    step(0.6);
    EXPECT_EQ(menuMade, 1);
    EXPECT_EQ(music("sfx/theme").size(), row.themeThere ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(ByModeAndMusic, SceneTamatModes,
                         ::testing::Values(ModeRow{true, true, true, true}, ModeRow{true, false, true, false},
                                           ModeRow{false, true, false, true}, ModeRow{false, false, false, false}));

// --- the page itself -----------------------------------------------------------

TEST_F(SceneTamatTest, BuildsTheMoralInBoxedLabelsBetweenTheTwoCharacters) {
    SceneTamat* page = open(false);
    ASSERT_NE(page, nullptr);
    // Child order, from the background up to the Close button. The size check makes sure that no
    // further child exists and that the index below stays in range.
    const std::vector<Node*> order{page->background, page->moral, page->heading,
                                   page->nenek,      page->ceri,  page->closeButton};
    ASSERT_EQ(page->getChildren().size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(page->getChildren()[i], order[i]) << i;

    struct LabelRow { Label* label; const char* text; float size; Size box; Vec2 position; };
    const LabelRow labels[] = {
        {page->heading, "Nasehat dari cerita ini,adalah:", 66, {900, 400}, {512, 530}},
        {page->moral, "\"Keterbatasan bukanlah hambatan, sebaliknya manfaatkanlah sebagai ide\"", 53, {700, 400},
         {512, 440}},
    };
    for (const LabelRow& r : labels) {
        EXPECT_EQ(r.label->getString(), r.text);
        EXPECT_FLOAT_EQ(r.label->getTTFConfig().fontSize, r.size);
        EXPECT_EQ(r.label->getDimensions().width, r.box.width);
        EXPECT_EQ(r.label->getDimensions().height, r.box.height);
        EXPECT_EQ(r.label->getHorizontalAlignment(), TextHAlignment::CENTER);
        EXPECT_EQ(r.label->getVerticalAlignment(), TextVAlignment::TOP);
        EXPECT_EQ(r.label->getPosition(), r.position);
        const Color3B c = r.label->getColor();
        EXPECT_TRUE(c.r == 0 && c.g == 0 && c.b == 0);
    }
    // Both characters must be free from the start, or a first touch would stay silent.
    EXPECT_TRUE(page->ceriReady);
    EXPECT_TRUE(page->nenekReady);
    EXPECT_EQ(page->nenek->getAnchorPoint(), Vec2(0.5f, 0.2f));
    EXPECT_NEAR(page->nenek->getRotation(), 7.f, 0.5f);  // one tick into the sway
    EXPECT_EQ(page->ceri->getTextureRect().size, Size(196, 233));
    EXPECT_EQ(page->nenek->getTextureRect().size, Size(303, 345));
}

// The frame animations and the motions stay in phase over many cycles.
TEST_F(SceneTamatTest, IdleLoopsShowTheirSecondFrameInPhaseWithTheMotion) {
    SceneTamat* page = open(false);
    // The rows lie about 27 s in, where a small slip in each cycle would have added up. Example:
    // 22 * 1.2 + 0.40 = 26.8 s is 16 whole turns of 1.6 s plus 1.2 s; her way back began at 0.8,
    // so she has done 0.4 of 0.5 s and stands at -7 + 14 * 0.8 = 4.2 degrees.
    struct Row { double at; bool mascotFrame2; float mascotY; bool nenekFrame2; float nenekTurn; };
    // Mascot: a 1.2 s cycle, at the top of its hop at 0.4, back at 0.8,
    // frame 2 from 1.0. Grandmother: a 1.6 s cycle, from 7 to -7 degrees by
    // 0.5, back from 0.8 to 1.3, frame 2 from 0.4 to 0.6.
    const Row rows[] = {
        {22 * 1.2 + 0.40, false, 230.f, false, 4.2f},   // her phase 1.2
        {22 * 1.2 + 1.10, true, 200.f, false, -1.4f},   // her phase 0.3
        {17 * 1.6 + 0.50, false, 207.5f, true, -7.f},   // his phase 0.1
        {17 * 1.6 + 1.45, true, 200.f, false, 7.f},     // his phase 1.05
    };
    for (const Row& r : rows) {
        stepTo(start + r.at);
        EXPECT_EQ(page->ceri->getTextureRect().origin.x, r.mascotFrame2 ? 196.f : 0.f) << r.at;
        // The hop rises 30 in 0.4 s, so a tolerance of 1.5 allows only about 0.02 s of drift.
        EXPECT_NEAR(page->ceri->getPositionY(), r.mascotY, 1.5f) << r.at;
        EXPECT_EQ(page->nenek->getTextureRect().origin.x, r.nenekFrame2 ? 303.f : 0.f) << r.at;
        // The sway turns 14 degrees in 0.5 s, so 0.6 degrees is also about 0.02 s.
        EXPECT_NEAR(page->nenek->getRotation(), r.nenekTurn, 0.6f) << r.at;
    }
}

TEST_F(SceneTamatTest, ReadByMyselfVoiceLinesAt12_5And14_5ThenEvery6_5) {
    open(false, false);  // the loop runs with the music switch off too
    // 26.0 s lies after the mascot's third line at 25.5 s and before the grandmother's third, due
    // at 14.5 + 2 * 6.5 = 27.5 s.
    stepTo(start + 26.0);
    expectTimes(effects("sfx/tamat_bye"), {12.5, 19.0, 25.5}, start, "mascot");
    expectTimes(effects("sfx/tamat_nenek"), {14.5, 21.0}, start, "grandmother");
}

TEST_F(SceneTamatTest, AutoPlayLoopSpeaksNothingButATouchBefore10_5Does) {
    open(true);
    stepTo(start + 3.0);
    tapAt(kNenekSpot);
    // Stops just short of 10.5 s, when auto-play leaves the page.
    stepTo(start + 10.4);
    EXPECT_EQ(effectCount("sfx/tamat_bye"), 0u);
    EXPECT_EQ(effectCount("sfx/tamat_nenek"), 1u);
}

TEST_F(SceneTamatTest, ACharacterSpeaksOnceIn1_2sAndTheLoopSkipsItWithoutDelay) {
    SceneTamat* page = open(false);
    // Two touches within 1.2 s: the second is silent; after 1.2 s it speaks.
    stepTo(start + 1.0);
    tapAt(kCeriSpot);
    step(0.1);
    EXPECT_FALSE(page->ceriReady);
    // 1.9 s is 0.9 s after the spoken line, so this touch is refused. It must not restart the wait
    // either: counted from 1.9 s, the mascot would be busy until 3.1 s and the touch at 2.4 s
    // would be silent too.
    stepTo(start + 1.9);
    tapAt(kCeriSpot);
    stepTo(start + 2.4);
    tapAt(kCeriSpot);
    step(0.1);
    expectTimes(effects("sfx/tamat_bye"), {1.0, 2.4}, start, "touches");

    // A touch at 18.3 s: the loop's line at 19.0 s is skipped, the
    // grandmother still speaks at 21.0 s and the mascot again at 25.5 s.
    stepTo(start + 18.3);
    // This line keeps the mascot busy until 18.3 + 1.2 = 19.5 s, past the loop's turn at 19.0 s.
    // The skipped turn is not made up later, and the next keeps its place at 19.0 + 6.5 = 25.5 s.
    tapAt(kCeriSpot);
    stepTo(start + 25.6);
    expectTimes(effects("sfx/tamat_bye"), {1.0, 2.4, 12.5, 18.3, 25.5}, start, "loop");
    expectTimes(effects("sfx/tamat_nenek"), {14.5, 21.0}, start, "grandmother");
}

TEST_F(SceneTamatTest, HitBoxesFollowTheHopAndTheSway) {
    SceneTamat* page = open(false);
    // Above the mascot's head at rest, inside it at the top of its hop.
    const Vec2 overHead(100, 335);
    while (page->ceri->getPositionY() > 200.01f || page->ceri->getNumberOfRunningActions() == 0) step(kTick);
    // The wait above also asks for a running action, so this tap cannot come before the hop has
    // begun. Since it misses, it does not make the mascot busy, and the next tap is free to speak.
    tapAt(overHead);
    step(kTick);
    EXPECT_EQ(effectCount("sfx/tamat_bye"), 0u);
    while (page->ceri->getPositionY() < 225.f) step(kTick);
    tapAt(overHead);
    step(kTick);
    EXPECT_EQ(effectCount("sfx/tamat_bye"), 1u);

    // Left of the grandmother leaning right, inside her box leaning left.
    stepTo(start + 1.6 * 3);
    // A multiple of 1.6 s is the start of her cycle, at 7 degrees; 0.6 s later she rests at -7
    // degrees, between 0.5 and 0.8.
    const Rect leaningRight = page->nenek->getBoundingBox();
    stepTo(start + 1.6 * 3 + 0.6);
    const Rect leaningLeft = page->nenek->getBoundingBox();
    // The left edges must differ by more than 4, so the point midway is over 2 away from each and
    // small timing errors cannot decide the result.
    ASSERT_LT(leaningLeft.getMinX() + 4.f, leaningRight.getMinX());
    const Vec2 side((leaningLeft.getMinX() + leaningRight.getMinX()) / 2, 143);
    tapAt(side);
    step(kTick);
    EXPECT_EQ(effectCount("sfx/tamat_nenek"), 1u);
    // 8.05 s is 0.05 s into a cycle, at about 5.6 degrees, so she leans right again. Her line from
    // 5.4 s is long past its 1.2 s, so silence here can only come from the hit box.
    stepTo(start + 1.6 * 5 + 0.05);
    tapAt(side);
    step(kTick);
    EXPECT_EQ(effectCount("sfx/tamat_nenek"), 1u);
}

TEST_F(SceneTamatTest, ThePageClaimsEveryTouch) {
    SceneTamat* page = open(false);
    const Vec2 points[] = {{512, 700}, kCeriSpot, kNenekSpot, kCloseSpot};
    for (const Vec2& p : points) {
        // Calls the handler directly to see its return value, which a tap does not show. The event
        // is null, so onTouchBegan has to work without one.
        Touch touch;
        touch.setTouchInfo(0, p);
        EXPECT_TRUE(page->onTouchBegan(&touch, nullptr)) << p.x << "," << p.y;
    }
    tapAt({512, 700});
    step(0.1);
    EXPECT_EQ(effectCount("sfx/touch"), 1u);  // the Close above only
}

TEST_F(SceneTamatTest, AMissingCharacterPictureLeavesAStandInAndTheLoopGoesOn) {
    SceneTamat* page = open(false, true, false);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->ceri, nullptr);
    EXPECT_EQ(page->ceri->getContentSize(), Size::ZERO);
    tapAt(kCeriSpot);
    stepTo(start + 12.6);
    expectTimes(effects("sfx/tamat_bye"), {12.5}, start, "mascot");
}

// --- leaving ---------------------------------------------------------------------

TEST_F(SceneTamatTest, CloseLeavesAfter0_5sAndTheBackKeyAfter1_0s) {
    struct Row { bool backKey; double wait; };
    for (const Row r : {Row{false, 0.5}, Row{true, 1.0}}) {
        // Each row needs a fresh world. These are not the SetUp and TearDown of this fixture, so
        // the fake factory and the counter are set again by hand.
        tearDown();
        setUp();
        SceneTamatTestAccess::menuScene() = &fakeMenu;
        menuMade = 0;
        SceneTamat* page = open(false);
        stepTo(start + 2.0);
        tapAt(kCeriSpot);  // a line that the hand-over cuts
        step(kTick);
        if (r.backKey) back(); else tapAt(kCloseSpot);
        step(0.1);
        auto click = effects("sfx/touch");
        ASSERT_EQ(click.size(), 1u) << r.backKey;
        // With the 0.1 s already stepped, this stops about 0.05 s before the wait ends: 0.45 s for
        // Close, 0.95 s for the back key. The next 0.1 s crosses the end.
        step(r.wait - 0.15);
        EXPECT_EQ(menuMade, 0) << r.backKey;
        step(0.1);
        ASSERT_EQ(menuMade, 1) << r.backKey;
        EXPECT_NEAR(menuMadeAt - click[0].at, r.wait, 0.03) << r.backKey;
        // During the tune: it stops and the theme takes over before the fade.
        auto stops = musicStops();
        ASSERT_FALSE(stops.empty());
        // A tolerance of 0.001 s puts the stop, the theme's start and the making of the menu at
        // the same moment.
        EXPECT_NEAR(stops.back() + start, menuMadeAt, 0.001);
        auto theme = music("sfx/theme");
        ASSERT_EQ(theme.size(), 1u);
        EXPECT_NEAR(theme[0].at, menuMadeAt, 0.001);
        EXPECT_EQ(effectsStillPlaying(), 0u);
        EXPECT_NEAR(page->closeButton->getScale(), 1.f, 0.001f);
    }
}

TEST_F(SceneTamatTest, ABurstOfPressesHandsOverOnce) {
    SceneTamat* page = open(false);
    // Keeps the page alive after the fade lets go of it; the release at the end balances this.
    page->retain();  // past the fade, for the late call below
    stepTo(start + 1.0);
    for (int i = 0; i < 5; ++i) {
        tapAt(kCloseSpot);
        step(kTick);
    }
    back();
    step(0.1);
    EXPECT_EQ(effectCount("sfx/touch"), 1u);
    // Longer than both waits, 0.5 s and 1.0 s, so a second press that had been accepted would show
    // up as a second menu.
    step(1.5);
    EXPECT_EQ(menuMade, 1);
    EXPECT_EQ(music("sfx/theme").size(), 1u);
    // A late call does nothing either.
    page->closeScene();
    EXPECT_EQ(menuMade, 1);
    EXPECT_EQ(music("sfx/theme").size(), 1u);
    page->release();
}

TEST_F(SceneTamatTest, CloseAndTheTimerInAutoPlayHandOverOnce) {
    open(true);
    stepTo(start + 10.2);
    tapAt(kCloseSpot);  // its closeScene would come at 10.7 s
    // Runs past 10.7 s on purpose, so that the closeScene from the tap comes due after the timer's
    // hand-over and is seen to do nothing.
    stepTo(start + 11.0);
    EXPECT_EQ(menuMade, 1);
    EXPECT_NEAR(menuMadeAt - start, 10.5, 0.02);
    EXPECT_EQ(music("sfx/theme").size(), 1u);
}

TEST_F(SceneTamatTest, NothingSpeaksDuringTheFadeAfterCloseScene) {
    SceneTamat* page = open(false);
    stepTo(start + 18.3);
    tapAt(kCloseSpot);  // closeScene at 18.8 s, the fade until 19.05 s
    stepTo(start + 18.85);
    ASSERT_EQ(menuMade, 1);
    EXPECT_TRUE(Director::getInstance()->isTransitionRunning());
    // Taken after the Close click, so that only sounds started during the fade can change the
    // count.
    const size_t before = audio->count(AudioEvent::EffectStart);
    // Both characters are asked directly, besides the loop's own turn at 19.0 s, which falls
    // inside the fade. The page still exists here because the transition is running.
    page->playAnimCeri();
    page->playAnimNenek();
    stepTo(start + 19.3);
    EXPECT_EQ(audio->count(AudioEvent::EffectStart), before);
    EXPECT_EQ(effectCount("sfx/tamat_bye"), 1u);  // 12.5 s only
}

TEST_F(SceneTamatTest, WithoutTheMenuCloseSceneSaysSoAndThePageStays) {
    SceneTamatTestAccess::menuScene() = nullptr;
    SceneTamat* page = open(true);
    // Auto-play calls closeScene at 10.5 s. With no factory it logs once and starts no transition.
    stepTo(start + 10.6);
    EXPECT_EQ(screen(), page);
    EXPECT_FALSE(Director::getInstance()->isTransitionRunning());
    EXPECT_EQ(logs->count("SceneTamat: SceneMenu is not in this build"), 1u);
}

TEST_F(SceneTamatTest, CloseLeadsToTheMainMenu) {
    SceneTamatTestAccess::menuScene() = saved;  // the build's own menu
    open(false);
    tapAt(kCloseSpot);
    // The hand-over comes at 0.5 s and the fade lasts 0.25 s, so at 0.6 s the transition is still
    // there to be asked for its target.
    step(0.6);
    TransitionScene* fade = Director::getInstance()->getRunningTransition();
    ASSERT_NE(fade, nullptr);
    // The fade leads to a plain scene that holds the menu as its child with tag 1, hence the cast
    // on the child and not on the scene.
    EXPECT_NE(dynamic_cast<SceneMenu*>(fade->getInScene()->getChildByTag(1)), nullptr);
}

}  // namespace

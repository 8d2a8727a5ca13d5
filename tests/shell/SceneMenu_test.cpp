// The main menu: opening lock, the exit dialog and the back key, the music
// switch, the two choosers and the one hand-over.
#include <gtest/gtest.h>

#include "games/SceneBermain1.h"
#include "platform/engine/base/UserDefault.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transition.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/TavioAudio.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead1.h"
#include "tests/shell/MenuFixture.h"

using namespace engine;
using namespace screentest;

namespace {

// The two rest heights of the exit panel, 768 units apart: at 1152 it is out of sight, at 384 the
// open dialog stands still.
constexpr float kHidden = 1152.f, kShown = 384.f;

// The back key toggles the dialog, but only while nothing moves. btnAktif tells which panel takes
// input, 1 for the menu itself and 4 for the exit dialog, so a key pressed mid-slide must leave
// the number as the row before had it.
TEST_F(MenuTest, OpeningLocksInputAndTheBackKeyWaitsForTheDialogToRest) {
    SceneMenu* m = openMenu(false);
    struct Row { double at; bool backKey; int btnAktif; bool freeze; };
    const Row rows[] = {
        {0.3, true, 1, true},    // still opening: nothing
        {0.7, true, 4, false},   // the dialog slides down
        {1.2, true, 4, false},   // mid-slide: nothing
        {1.9, true, 1, false},   // resting: closes again
        {2.2, true, 1, false},   // sliding up: nothing
    };
    const double start = now();
    // Row times count from start, so the extra tick after each key does not add up from row to
    // row.
    for (const Row& r : rows) {
        stepTo(start + r.at);
        if (r.backKey) back();
        step(kTick);
        EXPECT_EQ(m->btnAktif, r.btnAktif) << "at " << r.at;
        EXPECT_EQ(m->freeze, r.freeze) << "at " << r.at;
    }
    step(1.0);
    EXPECT_NEAR(m->panelExit->getPositionY(), kHidden, 0.5f);
    // A touch during the opening was not claimed.
    SceneMenu* fresh = (setUp(), openMenu(false));
    // No step comes before this tap, so it lands while the opening still locks input.
    tap(kPlayX, kPlayY);
    step(0.1);
    EXPECT_FALSE(fresh->touchPending);
}

TEST_F(MenuTest, OpeningTheDialogAgainReplaysTheStripAndTheExitButton) {
    SceneMenu* m = openMenu();
    // The second round is the real check: if opening did not put the strip back to -255 and the
    // button to scale 0, round two would begin with the -5 and 1 that round one left.
    for (int round = 0; round < 2; ++round) {
        back();
        step(0.05);
        EXPECT_NEAR(m->exitStrip->getPositionX(), -255.f, 0.5f);
        EXPECT_NEAR(m->buttonKeluar->getScale(), 0.f, 0.001f);
        step(1.5);
        EXPECT_NEAR(m->panelExit->getPositionY(), kShown, 0.5f);
        EXPECT_NEAR(m->exitStrip->getPositionX(), -5.f, 0.5f);
        EXPECT_NEAR(m->buttonKeluar->getScale(), 1.f, 0.001f);
        // Closing has to bring btnAktif back to 1, or the back key of the next round would not
        // open the dialog again.
        back();
        step(1.0);
        EXPECT_EQ(m->btnAktif, 1);
    }
}

// The press comes once the title step has run out, and Play must still open the game chooser,
// panel 2.
TEST_F(MenuTest, APressAfterTheTitleStepEndedStopsNothingItDoesNotOwn) {
    SceneMenu* m = openMenu();
    step(5.5);  // the title's re-arm step ran at 5.2 s
    EXPECT_TRUE(m->titleReady);
    tap(kPlayX, kPlayY);
    step(0.1);
    EXPECT_EQ(m->btnAktif, 2);
    tap(kStoryX + 2000, 0);  // nothing there
    step(0.1);
}

// With panel 1 active a tap flips the stored value whatever was playing: stored true with silence
// still becomes false. Under panel 2 the tap is ignored and nothing changes. Index 0 shows the
// switch on, 1 shows it off.
TEST_F(MenuTest, MusicSwitchFollowsTheStoredValueAndTheActivePanel) {
    struct Row { bool stored; bool playing; int panel; bool storedAfter; bool playingAfter; unsigned index; };
    const Row rows[] = {
        {true, true, 1, false, false, 1},   {true, false, 1, false, false, 1},
        {false, false, 1, true, true, 0},   {false, true, 1, true, true, 0},
        {true, true, 2, true, true, 0},     {false, false, 2, false, false, 1},
    };
    for (const Row& r : rows) {
        setUp();
        // Stored before the menu opens, so the panel 2 rows, where no tap gets through, check the
        // index the menu took from the stored value.
        UserDefault::getInstance()->setBoolForKey("MUSIC", r.stored);
        SceneMenu* m = openMenu();
        // Silences whatever the menu may have started, so the row alone decides whether music runs
        // before the tap.
        TavioAudio::stopBackgroundMusic();
        if (r.playing) {
            sound("sfx/other", 5.0);
            TavioAudio::playBackgroundMusic("sfx/other", true);
        }
        if (r.panel == 2) {
            tap(kPlayX, kPlayY);
            step(0.1);
        }
        ASSERT_EQ(m->btnAktif, r.panel);
        tap(kMusicX, kMusicY);
        step(0.1);
        EXPECT_EQ(TavioAudio::isMusicEnabled(), r.storedAfter) << r.stored << r.playing << r.panel;
        EXPECT_EQ(TavioAudio::isBackgroundMusicPlaying(), r.playingAfter) << r.stored << r.playing << r.panel;
        EXPECT_EQ(m->musicToggle->getSelectedIndex(), r.index) << r.stored << r.playing << r.panel;
        tearDown();
    }
    // The last round has torn its world down, so one more is set up for the fixture's own teardown
    // after the body.
    setUp();
}

TEST_F(MenuTest, ASecondFingerOnTheParentsButtonFreezesTheFirstFingersPress) {
    SceneMenu* m = openMenu();
    step(0.6);  // the parents button has dropped into place
    down(kPlayX, kPlayY, 0);
    step(kTick);
    EXPECT_TRUE(m->touchPending);
    tap(kParentsX, kParentsY, 1);
    step(kTick);
    EXPECT_TRUE(m->freeze);
    // The first finger lifts over Play only after the freeze, so its pending press must not be
    // carried out.
    up(kPlayX, kPlayY, 0);
    step(0.1);
    EXPECT_EQ(m->btnAktif, 1);  // no game chooser under the leaving menu
}

// Press and release points are kept apart so that a row can let go outside the button, which must
// cancel the press. closingMode is 1 in the rows that leave for a page and 0 in those that stay.
struct ChooserRow {
    const char* what;
    bool storyChooser;
    Vec2 pressAt;
    Vec2 releaseAt;
    int closingMode;
    bool autoPlay;
    bool leaves;
};

TEST_F(MenuTest, ChooserButtonsSetTheHandOverState) {
    const ChooserRow rows[] = {
        {"auto-play", true, {292, 60}, {292, 60}, 1, true, true},
        {"by myself", true, {732, 60}, {732, 60}, 1, false, true},
        {"auto-play released away", true, {292, 60}, {600, 300}, 0, false, false},
        {"close", true, {970, 714}, {970, 714}, 0, false, false},
    };
    for (const ChooserRow& r : rows) {
        setUp();
        // Both flags start at the opposite of what a leaving row expects, so a press that failed
        // to write them would show.
        CustomVar::autoPlay = !r.autoPlay;
        CustomVar::playVoice = false;
        SceneMenu* m = openMenu();
        tap(kStoryX, kStoryY);
        step(1.2);
        ASSERT_EQ(m->btnAktif, 3) << r.what;
        // The story chooser opens with the first page, index 0, already chosen, so auto-play works
        // without touching a preview.
        EXPECT_EQ(m->chosenStory, 0);
        down(r.pressAt.x, r.pressAt.y);
        up(r.releaseAt.x, r.releaseAt.y);
        step(0.6);
        EXPECT_EQ(m->closingMode, r.closingMode) << r.what;
        if (r.leaves) {
            EXPECT_EQ(CustomVar::autoPlay, r.autoPlay) << r.what;
            EXPECT_TRUE(CustomVar::playVoice) << r.what;
            step(1.2);
            EXPECT_NE(screenAs<SceneRead1>(), nullptr) << r.what;
        } else {
            step(1.2);
            EXPECT_EQ(screenAs<SceneMenu>(), m) << r.what;
        }
        tearDown();
    }
    setUp();
}

TEST_F(MenuTest, APreviewTappedPulsesAndCarriesTheGlows) {
    SceneMenu* m = openMenu();
    tap(kStoryX, kStoryY);
    step(1.2);
    tap(792, 385);  // page 6
    step(0.1);
    EXPECT_EQ(m->chosenStory, 5);
    // Both glows sit on the chosen preview, so their position tells which page is marked: 792, 385
    // is page 6, index 5.
    EXPECT_EQ(m->glow1->getPosition().x, 792.f);
    EXPECT_EQ(m->glow2->getPosition().y, 385.f);
    EXPECT_NEAR(m->previews[0]->getScale(), 0.9f, 0.001f);
    EXPECT_GT(m->previews[5]->getNumberOfRunningActions(), 0u);
    // Closing and opening again selects page 1.
    back();
    step(1.0);
    tap(kStoryX, kStoryY);
    step(1.2);
    EXPECT_EQ(m->chosenStory, 0);
    EXPECT_EQ(m->glow1->getPosition().x, 232.f);
}

// The first press hands over about 0.5 s after its tap, when the second tap has already replaced
// the choice, so it opens the later game too. chosenGame counts from 0 and resultsGame from 1: the
// button at 820 gives 2 and then 3.
TEST_F(MenuTest, TwoQuickGameChoicesBothOpenTheGameChosenLast) {
    SceneMenu* m = openMenu();
    tap(kPlayX, kPlayY);
    step(1.2);
    ASSERT_EQ(m->btnAktif, 2);
    tap(210, 385);
    step(0.2);
    tap(820, 385);
    step(0.2);
    EXPECT_EQ(m->chosenGame, 2);
    step(0.5);
    EXPECT_EQ(GlobalVar::resultsGame, 3);
}

TEST_F(MenuTest, TheFirstGameButtonOpensTheObstacleRun) {
    SceneMenu* m = openMenu();
    tap(kPlayX, kPlayY);
    step(1.2);
    tap(210, 385);
    step(0.45);
    EXPECT_EQ(screenAs<SceneMenu>(), m);
    step(0.1);
    EXPECT_EQ(GlobalVar::resultsGame, 1);
    // The incoming scene is already found here, although the 1 s transition to it is still
    // running.
    EXPECT_NE(screenAs<SceneBermain1>(), nullptr);
    EXPECT_FLOAT_EQ(Director::getInstance()->getRunningTransition()->getDuration(), 1.0f);
}

TEST_F(MenuTest, LeavingForAPageStopsTheMenusSoundsAndNothingOfItPlaysLater) {
    SceneMenu* m = openMenu();
    tap(kStoryX, kStoryY);
    step(1.2);
    tap(kByMyselfX, kByMyselfY);
    step(0.45);
    back();  // during the hand-over delay: closes the chooser, the page still opens
    step(0.2);
    EXPECT_NE(screenAs<SceneRead1>(), nullptr);
    // The menu may have played these sounds before it left, so the counts are compared with later
    // ones instead of with zero.
    const size_t titles = effectCount("sfx/title") + effectCount("sfx/Shared/03Tito");
    const size_t themes = music("sfx/theme").size();
    step(8.0);  // the menu's title and character steps would have come by now
    EXPECT_EQ(effectCount("sfx/title") + effectCount("sfx/Shared/03Tito"), titles);
    EXPECT_EQ(music("sfx/theme").size(), themes);
    (void)m;
}

}  // namespace

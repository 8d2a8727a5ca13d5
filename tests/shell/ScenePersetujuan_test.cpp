// The parental gate: the drawn target, picks and undos, Open, and one
// hand-over whatever the back key, Close and Open do.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/engine/base/Random.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "services/GlobalVar.h"
#include "shell/SceneMenu.h"
#include "shell/ScenePersetujuan.h"
#include "shell/SceneSetting.h"
#include "tests/screens/ScreenWorld.h"

using namespace engine;
using namespace screentest;

namespace {

// Choice centres lie 140 apart; the choice with id k is at index k - 1, so id 5 is at 792.
const float kChoiceX[] = {232, 372, 512, 652, 792};
constexpr float kChoiceY = 235;

class GateTest : public ScreenTest {
protected:
    // Opens the gate with a known target. The seed has to be set before run, because the target is
    // drawn while the scene is set up. With settle the call also waits out the opening, during
    // which input is locked; pass false to test that lock.
    ScenePersetujuan* openGate(uint32_t seed = 7, bool settle = true) {
        pictures({{"BackgroundNotif.jpg", 1024, 768}, {"PanelDialog.png", 800, 500},
                  {"PersetujuanPanelGambar.png", 700, 200}, {"PersetujuanTitle.png", 500, 80},
                  {"ButtonClose.png", 80, 80}, {"PersetujuanButtonUndo.png", 80, 80},
                  {"PersetujuanButtonBuka.png", 200, 80}});
        for (int k = 1; k <= 5; ++k) {
            picture("PersetujuanPilihan" + std::to_string(k) + ".png", 120, 120);
            picture("PersetujuanTeks" + std::to_string(k) + ".png", 150, 50);
            picture("PersetujuanObject" + std::to_string(k) + ".png", 100, 100);
        }
        sounds({"sfx/touch"});
        RandomEngine::seed(seed);
        run(ScenePersetujuan::scene());
        ScenePersetujuan* gate = screenAs<ScenePersetujuan>();
        if (settle) step(1.2);
        return gate;
    }
    void pick(int id) {
        tap(kChoiceX[id - 1], kChoiceY);
        // Without this wait the next tap would fall into the bounce and be ignored.
        step(0.45);  // the bounce, then the pick
    }
};

// The test repeats the gate's draw from the same seed and compares the whole target, so the order
// and number of draws are fixed as well. Only the first two must differ; the third may equal
// either of them.
TEST_F(GateTest, TheTargetsFirstTwoObjectsDifferAndEachIsADraw) {
    // No pictures needed: the draw comes first in the set-up.
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        RandomEngine::seed(seed);
        std::array<int, 3> want{};
        // Three draws come first; then the first alone is drawn again until it differs from the
        // second. Draws of 4, 4, 2 followed by 1 give the target 1, 4, 2.
        for (int& t : want) t = GlobalVar::getRandom(1, 5);
        while (want[0] == want[1]) want[0] = GlobalVar::getRandom(1, 5);
        // Winds the generator back, so the gate sees the same numbers the loop above has just
        // used.
        RandomEngine::seed(seed);
        Director::resetForTests();
        run(ScenePersetujuan::scene());
        ScenePersetujuan* gate = screenAs<ScenePersetujuan>();
        ASSERT_EQ(gate->target, want) << "seed " << seed;
        EXPECT_NE(gate->target[0], gate->target[1]);
    }
}

// Open shows only when all three picks match the target in order, and the choices shrink to 0 with
// it. Three picks with a wrong one keep both as they were, and the way on is an undo. A wrong pick
// is not rejected on its own: it counts like a right one.
TEST_F(GateTest, PicksAndUndosFollowTheScript) {
    ScenePersetujuan* gate = openGate();
    const std::array<int, 3> t = gate->target;
    // The next id, wrapping after 5: a target of 2 gives 3, a target of 5 gives 1.
    const int wrong = t[0] % 5 + 1 == t[0] ? 1 : t[0] % 5 + 1;
    struct Step { const char* what; int pick; bool undo; int count; bool open; float choiceScale; bool undoShown; };
    const Step steps[] = {
        {"undo with nothing picked", 0, true, 0, false, 1.f, false},
        {"a wrong first pick", wrong, false, 1, false, 1.f, true},
        {"undo it", 0, true, 0, false, 1.f, false},
        {"first right", t[0], false, 1, false, 1.f, true},
        {"second right", t[1], false, 2, false, 1.f, true},
        {"third right", t[2], false, 3, true, 0.f, true},
        {"undo the third", 0, true, 2, false, 1.f, true},
        {"a wrong third", t[2] % 5 + 1, false, 3, false, 1.f, true},
        {"no fourth pick", t[2], false, 3, false, 1.f, true},
    };
    for (const Step& s : steps) {
        if (s.undo) {
            // Undo is called directly, so unlike a pick it needs no wait for a bounce.
            gate->ButtonUndoCallback();
            step(0.05);
        } else {
            pick(s.pick);
        }
        EXPECT_EQ(gate->pickCount, s.count) << s.what;
        EXPECT_EQ(gate->buttonOpen->isVisible(), s.open) << s.what;
        EXPECT_NEAR(gate->choices[0]->getScale(), s.choiceScale, 0.001f) << s.what;
        EXPECT_EQ(gate->buttonUndo->isVisible(), s.undoShown) << s.what;
        // Slots fill from the front and an empty one holds -1: with a count of 2, slots 0 and 1
        // are set and slot 2 is -1.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(gate->picked[i] != -1, i < s.count) << s.what;
    }
}

TEST_F(GateTest, ATouchOnAChoiceWhileAnotherBouncesIsIgnored) {
    ScenePersetujuan* gate = openGate();
    tap(kChoiceX[0], kChoiceY);
    step(0.1);
    tap(kChoiceX[1], kChoiceY);
    step(0.5);
    EXPECT_EQ(gate->pickCount, 1);
    // The slot stores the id, which starts at 1, not the index of the choice.
    EXPECT_EQ(gate->picked[0], 1);
}

TEST_F(GateTest, OpenLeadsToTheSettingsPanelOnceAndInputStaysLocked) {
    ScenePersetujuan* gate = openGate();
    for (int id : gate->target) pick(id);
    ASSERT_TRUE(gate->buttonOpen->isVisible());
    // Open lies almost on top of the third choice at 512, 235; the choices have scale 0 by now, so
    // the tap reaches Open.
    tap(512, 225);
    step(0.45);
    EXPECT_TRUE(gate->freeze);  // the trailing unfreeze does not unlock the leaving gate
    // The back key and Close would both lead to the menu; arriving at the settings panel shows
    // that neither replaced the hand-over under way.
    back();
    tap(970, 714);
    step(0.7);
    EXPECT_NE(screenAs<SceneSetting>(), nullptr);
}

// The opening lock ends at 0.7 s, so a key at 0.69 s does nothing and one at 0.71 s leaves for the
// menu. In the last two rows a second request follows one tick later and must not change where the
// first one leads.
TEST_F(GateTest, TheBackKeyHandsOverOnceAndOnlyAfterTheOpening) {
    struct Row { const char* what; double firstBack; bool secondBack; bool openAfter; bool toMenu; };
    const Row rows[] = {
        {"back at 0.69 s", 0.69, false, false, false},
        {"back at 0.71 s", 0.71, false, false, true},
        {"double back", 0.8, true, false, true},
        {"back then Open", 0.8, false, true, true},
    };
    for (const Row& r : rows) {
        setUp();
        ScenePersetujuan* gate = openGate(7, false);
        const double start = now() - kTick;
        if (r.openAfter) {
            stepTo(start + 0.75);
            // Open is shown only after three right picks, so this row makes them before the back
            // key.
            for (int id : gate->target) pick(id);
        }
        stepTo(start + r.firstBack);
        back();
        step(kTick);
        if (r.secondBack) back();
        if (r.openAfter) tap(512, 225);
        step(1.5);
        if (r.toMenu) {
            EXPECT_NE(screenAs<SceneMenu>(), nullptr) << r.what;  // the gate is gone by now
        } else {
            EXPECT_EQ(screenAs<ScenePersetujuan>(), gate) << r.what;
        }
        tearDown();
    }
    setUp();
}

}  // namespace

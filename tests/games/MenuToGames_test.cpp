// The main menu's game chooser opens the card game and the quiz.
#include <gtest/gtest.h>

#include "games/SceneBermain2.h"
#include "games/SceneBermain3.h"
#include "services/GlobalVar.h"
#include "shell/SceneMenu.h"
#include "tests/games/SceneChangesFixture.h"

using namespace engine;
using namespace screentest;

namespace {

class MenuToGamesTest : public ScreenTest {};

TEST_F(MenuToGamesTest, TheSecondAndThirdGameButtonsOpenTheCardGameAndTheQuiz) {
    struct Row {
        float x, y;  // the game button in the open chooser
        // The number the menu must leave in GlobalVar::resultsGame for the game it opens.
        int game;
        bool cards;  // else the quiz
    };
    const Row rows[] = {{510, 385, 2, true}, {820, 385, 3, false}};
    for (const Row& r : rows) {
        // Each row gets its own world, as the first row has already left the menu.
        setUp();
        pictures({{"ButtonBermain.png", 200, 100},
                  {"BackgroundNotif.jpg", 1024, 768},
                  {"ButtonPermainan1.png", 250, 300},
                  {"ButtonPermainan2.png", 250, 300},
                  {"ButtonPermainan3.png", 250, 300}});
        run(SceneMenu::scene());
        step(0.6);
        tap(762, 260);  // Play
        step(1.2);
        tap(r.x, r.y);
        // Two seconds outlast the one-second transition, so a second, unwanted change would be
        // seen as well.
        const std::vector<gametest::SceneChange> changes = gametest::stepWatching(*this, 2.0);
        // An assert, since the lines below read the first change.
        ASSERT_EQ(changes.size(), 1u) << r.game;
        EXPECT_TRUE(changes[0].transition);
        EXPECT_FLOAT_EQ(changes[0].duration, 1.0f);
        EXPECT_EQ(GlobalVar::resultsGame, r.game);
        if (r.cards) {
            EXPECT_NE(screenAs<SceneBermain2>(), nullptr);
        } else {
            EXPECT_NE(screenAs<SceneBermain3>(), nullptr);
        }
        tearDown();
    }
    // The loop ends with the world torn down; this gives the fixture's own teardown a world to
    // take apart.
    setUp();
}

}  // namespace

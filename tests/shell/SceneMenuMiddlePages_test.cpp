// The menu's page chooser opens pages 2, 3 and 4 in either mode.
#include <gtest/gtest.h>

#include "platform/engine/scene/Layer.h"
#include "services/CustomVar.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead2.h"
#include "story/SceneRead3.h"
#include "story/SceneRead4.h"
#include "tests/shell/MenuFixture.h"

using namespace engine;

namespace {

// Three pages in two modes make six passes, each going from a newly opened menu through the
// chooser to the story page.
TEST_F(MenuTest, ThePageChooserOpensPagesTwoToFourInEitherMode) {
    struct Row { int page; float x, y; };
    const Row pages[] = {{2, 512, 545}, {3, 792, 545}, {4, 232, 385}};
    for (const Row& p : pages) {
        for (bool autoPlay : {true, false}) {
            // Each pass ends on a story page, so the world is rebuilt to start the next one from
            // the menu.
            tearDown();
            setUp();
            // Both settings start opposite to what is expected, so the checks at the end pass only
            // if the taps changed them.
            CustomVar::autoPlay = !autoPlay;
            CustomVar::playVoice = false;
            SceneMenu* m = openMenu();
            tap(kStoryX, kStoryY);
            step(1.2);
            tap(p.x, p.y);
            step(0.1);
            // The chosen index counts from zero: page 2 is stored as 1.
            ASSERT_EQ(m->chosenStory, p.page - 1) << p.page;
            tap(autoPlay ? kAutoX : kByMyselfX, autoPlay ? kAutoY : kByMyselfY);
            step(1.8);
            Layer* page = screen();
            // The type must match the requested number, so opening a neighbouring page fails. A
            // null layer fails as well, since dynamic_cast of null yields null.
            const bool right = (p.page == 2 && dynamic_cast<SceneRead2*>(page)) ||
                               (p.page == 3 && dynamic_cast<SceneRead3*>(page)) ||
                               (p.page == 4 && dynamic_cast<SceneRead4*>(page));
            EXPECT_TRUE(right) << "page " << p.page << (autoPlay ? " auto-play" : " by myself");
            EXPECT_EQ(CustomVar::autoPlay, autoPlay) << p.page;
            EXPECT_TRUE(CustomVar::playVoice) << p.page;
        }
    }
}

}  // namespace

// The whole story in auto-play: from page 1 through all eight pages and the
// ending page back to the menu, one scene per page and every page's
// narration in order.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Layer.h"
#include "services/CustomVar.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead1.h"
#include "tests/story/StoryFixture.h"

using namespace engine;
using namespace screentest;

namespace {

class WholeStoryTest : public StoryPageTest {};

TEST_F(WholeStoryTest, AutoPlayReadsEveryPageInTurnAndEndsAtTheMenu) {
    writeFramePictures();
    // Makes 8 * 6 * 2 = 96 short clips, one for each page, letter and tail, so the narration
    // passes quickly.
    for (int page = 1; page <= 8; ++page)
        for (char letter = 'a'; letter <= 'f'; ++letter)
            for (const char* tail : {"", "add"})
                sound(std::string("sfx/vid0") + std::to_string(page) + letter + tail, 0.2);
    CustomVar::autoPlay = true;
    CustomVar::playVoice = true;
    run(SceneRead1::scene());

    std::vector<std::string> screens;
    Layer* last = nullptr;
    // The limit of 24000 ticks ends the test with a message if the story gets stuck.
    for (int tick = 0; tick < 60 * 400 && !screenAs<SceneMenu>(); ++tick) {
        step(kTick);
        Layer* now = screen();
        // A tick without a screen is passed over, and a page is noted only when it differs from
        // the last one, so each stay gives one entry.
        if (now && now != last) {
            screens.push_back(typeid(*now).name());
            last = now;
        }
    }
    ASSERT_NE(screenAs<SceneMenu>(), nullptr) << "the story never came back to the menu";
    // typeid names follow the Itanium C++ ABI used by GCC and Clang: the length, then the name, as
    // in 10SceneRead1 or 9SceneMenu.
    std::vector<std::string> want;
    for (const char* name : {"SceneRead1", "SceneRead2", "SceneRead3", "SceneRead4", "SceneRead5", "SceneRead6", "SceneRead7",
                             "SceneRead8", "SceneTamat", "SceneMenu"})
        want.push_back(std::to_string(std::string(name).size()) + name);
    EXPECT_EQ(screens, want);

    // Each page's first sentence, in page order, once.
    std::vector<int> firstClips;
    for (const Played& p : effects()) {
        const size_t at = p.path.find("sfx/vid0");
        if (at == std::string::npos) continue;
        // Skips the 8 characters of the prefix: sfx/vid03a.ogg leaves 3a.ogg and counts as page 3,
        // while 3aadd.ogg fails the comparison with .ogg. The size check comes first, so compare
        // never starts past the end.
        const std::string clip = p.path.substr(at + 8);
        if (clip.size() > 1 && clip[1] == 'a' && clip.compare(2, 4, ".ogg") == 0) firstClips.push_back(clip[0] - '0');
    }
    EXPECT_EQ(firstClips, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace

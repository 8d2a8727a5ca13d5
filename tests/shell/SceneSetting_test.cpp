// The settings panel: buttons locked while it opens, each platform call at
// the end of its press, one badge per button, and one hand-over.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/engine/app/RecordingUrlOpener.h"
#include "platform/engine/app/UrlOpener.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "shell/SceneMenu.h"
#include "shell/SceneSetting.h"
#include "tests/screens/ScreenWorld.h"

using namespace engine;
using namespace screentest;

namespace {

// Opens the panel with a recording opener in place of the platform's, so a press on a link button
// leaves an address in a list the tests can read.
class SettingTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UrlOpener::setCurrent(urls);
        pictures({{"BackgroundNotif.jpg", 1024, 768}, {"PanelDialog.png", 800, 500},
                  {"SettingDapatkanSticker.png", 300, 400}, {"PanelButtonSetting.png", 600, 100},
                  {"ButtonClose.png", 80, 80}, {"ButtonRate.png", 100, 100}, {"ButtonMore.png", 100, 100},
                  {"ButtonMail.png", 100, 100}, {"ButtonFacebook.png", 100, 100},
                  {"SettingButtonUnduhSticker.png", 240, 80}});
        rawPicture("internal/AdColor.png", 40, 40);
        sounds({"sfx/touch"});
    }
    void TearDown() override {
        // The opener is shared by the whole process, so it is taken out again before the next
        // test.
        UrlOpener::setCurrent(nullptr);
        ScreenTest::TearDown();
    }
    // Returns without waiting for the opening, so a test has to step past the 1 s lock itself
    // before its presses count.
    SceneSetting* openPanel() {
        run(SceneSetting::scene());
        return screenAs<SceneSetting>();
    }
    std::shared_ptr<RecordingUrlOpener> urls = std::make_shared<RecordingUrlOpener>();
};

// The lock ends between 0.9 and 1.1 s. A press that counts makes its call about 0.5 s later: none
// after 0.45 s, one after 0.55 s.
TEST_F(SettingTest, APressDuringTheOpeningIsIgnoredALaterOneCallsWhenItsFeedbackEnds) {
    openPanel();
    const double start = now() - kTick;
    stepTo(start + 0.9);
    tap(490, 710);  // the social page
    // Longer than the 0.5 s a call takes to come, so a press that was merely delayed would be
    // caught here.
    step(0.7);
    EXPECT_TRUE(urls->urls().empty());
    stepTo(start + 1.1);
    tap(490, 710);
    step(0.45);
    EXPECT_TRUE(urls->urls().empty());
    step(0.1);
    ASSERT_EQ(urls->urls().size(), 1u);
    // Two quick presses make two calls.
    tap(302, 80);
    step(0.1);
    // This press falls into the feedback of the one before and still counts, so the total goes
    // from 1 to 3.
    tap(302, 80);
    step(0.7);
    ASSERT_EQ(urls->urls().size(), 3u);
    // A result of 0 means that the address begins with "http".
    EXPECT_EQ(urls->urls()[1].rfind("http", 0), 0u);
    EXPECT_EQ(urls->urls()[1], urls->urls()[2]);
}

// The 0.4 s run from the press on Close, and neither the back key nor the Rate press one tick
// later restarts or repeats them: still the panel after 0.35 s, in transition 0.1 s later.
TEST_F(SettingTest, CloseThenTheBackKeyHandOverOnceAfterPointFourSeconds) {
    SceneSetting* panel = openPanel();
    step(1.1);
    tap(960, 710);
    step(kTick);
    back();
    tap(100, 710);
    step(0.35);
    EXPECT_EQ(screenAs<SceneSetting>(), panel);
    EXPECT_FALSE(Director::getInstance()->isTransitionRunning());
    step(0.1);
    EXPECT_TRUE(Director::getInstance()->isTransitionRunning());
    step(1.0);
    EXPECT_NE(screenAs<SceneMenu>(), nullptr);
    EXPECT_TRUE(urls->urls().empty());  // the Rate press after Close did nothing
}

// A node can have only one parent, so a badge shared between buttons could not hang on all five;
// the set of pointers confirms five separate nodes.
TEST_F(SettingTest, EveryButtonCarriesABadgeOfItsOwnInItsCorner) {
    SceneSetting* panel = openPanel();
    std::set<Node*> badges;
    struct Row { MenuItemSprite* button; bool right; };
    const Row rows[] = {{panel->buttonSticker, true}, {panel->buttonRate, false}, {panel->buttonMore, false},
                        {panel->buttonMail, false}, {panel->buttonFacebook, false}};
    for (const Row& r : rows) {
        Node* normal = r.button->getNormalImage();
        ASSERT_NE(normal, nullptr);
        // These are assertions that end the test, because the next line reads the first child
        // without checking.
        ASSERT_EQ(normal->getChildrenCount(), 1u);
        Node* badge = normal->getChildren()[0];
        badges.insert(badge);
        const float centre = normal->getContentSize().width / 2;
        // Positions are measured inside the button picture, so half its width divides left from
        // right. Only the sticker button carries its badge on the right; all of them have it in
        // the upper half.
        EXPECT_EQ(badge->getPositionX() > centre, r.right);
        EXPECT_GT(badge->getPositionY(), normal->getContentSize().height / 2);
    }
    EXPECT_EQ(badges.size(), 5u);
}

}  // namespace

// The main menu's way out to the more-apps page (and back, after a scripted
// page load) and, through the exit dialog, to the goodbye page and the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/RecordingWebViewBackend.h"
#include "platform/engine/ui/WebView.h"
#include "shell/SceneBye.h"
#include "shell/SceneMenu.h"
#include "shell/SceneMore.h"
#include "tests/shell/MenuFixture.h"

using namespace engine;
using namespace screentest;

namespace {

class MenuLeavesTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Installed before a test opens the page, so that its web view lands in the recorder and
        // no real browser component is needed.
        WebViewBackend::setCurrent(web);
        rawPicture("internal/Loader.png", 64, 64);
        sound("sfx/tamat_bye");
    }
    void TearDown() override {
        // The base class tears down while the recorder is still current; only then is the global
        // backend cleared, so that it does not carry over into another test.
        MenuTest::TearDown();
        WebViewBackend::setCurrent(nullptr);
    }
    // Searches the direct children of the running scene and returns the first match, or null when
    // there is no scene or no such layer.
    SceneMore* more() const {
        Scene* scene = runningScene();
        if (!scene) return nullptr;
        for (Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<SceneMore*>(child)) return layer;
        return nullptr;
    }

    std::shared_ptr<RecordingWebViewBackend> web = std::make_shared<RecordingWebViewBackend>();
};

TEST_F(MenuLeavesTest, TheMoreAppsButtonFadesToThePageAndTheBackKeyReturns) {
    openMenu();
    press(kMoreX, kMoreY);
    step(kTick);
    ASSERT_TRUE(Director::getInstance()->isTransitionRunning());
    step(0.3);
    SceneMore* page = more();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(web->loads().size(), 1u);
    // The page's side, as the browser component plays it.
    std::shared_ptr<WebViewHandle> view = web->latest();
    // Nothing loads by itself here: the test asks for permission to start, then reports the load
    // as finished, and expects the view to be visible one tick later.
    EXPECT_TRUE(view->shouldStartLoading(page->pageUrl));
    view->didFinishLoading(page->pageUrl);
    step(kTick);
    EXPECT_TRUE(page->webView->isVisible());
    back();
    step(0.3);
    EXPECT_NE(menu(), nullptr);
    // The shared pointer keeps the handle itself in existence, so it can still be asked after the
    // page has gone.
    EXPECT_FALSE(view->isAlive());
}

TEST_F(MenuLeavesTest, TheExitButtonLeadsToTheGoodbyePageWithoutATransitionAndTheEnd) {
    SceneMenu* m = openMenu();
    back();
    step(1.6);  // the dialog rests, its exit button grown in
    // Confirms the dialog's state before the press, so a dialog that failed to open is reported
    // here and not as a missed touch.
    ASSERT_EQ(m->btnAktif, 4);
    // The button's position is relative to its parent, whereas a touch needs world coordinates, so
    // the parent does the conversion.
    const Vec2 exit = m->buttonKeluar->getParent()->convertToWorldSpace(m->buttonKeluar->getPosition());
    press(exit.x, exit.y);
    step(kTick);
    EXPECT_FALSE(Director::getInstance()->isTransitionRunning());
    ASSERT_NE(screenAs<SceneBye>(), nullptr);
    EXPECT_EQ(effectCount("sfx/tamat_bye"), 1u);
    // Slightly longer than the two seconds the goodbye page lasts.
    step(2.1);
    EXPECT_TRUE(Director::getInstance()->isEnded());
}

}  // namespace

// The more-apps page with its events coming from a browser thread while the
// main thread runs the screens: every effect lands on the main thread, each
// page hands over once, and a page that goes away while the browser thread
// is still calling is never reached again. Run under AddressSanitizer and
// ThreadSanitizer too (.ci/run, .ci/tsan).
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "ShellPages.h"
#include "platform/engine/scene/Director.h"
#include "shell/SceneMenu.h"
#include "shell/SceneMore.h"
#include "tests/shell/more/MoreFixture.h"

using namespace engine;
using namespace screentest;

namespace {

const std::string kPage = std::string("https://") + LK_MORE_APPS_HOST + "/brand/nilo";
const std::string kMarker = LK_MORE_APPS_CLOSE_MARKER;

using SceneMoreThreadsTest = MoreTest;

TEST_F(SceneMoreThreadsTest, LinksFromABrowserThreadGiveOneBrowserOpenPerFreshCopy) {
    openMore();
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::thread browserThread([&] {
        for (int i = 0; !stop; ++i) {
            // Always the newest page's view; an older one answers no more.
            std::shared_ptr<WebViewHandle> view = web->latest();
            view->shouldStartLoading(kPage);
            view->didFinishLoading(kPage);
            view->shouldStartLoading("https://shop.test/" + std::to_string(i));
            view->shouldStartLoading("https://shop.test/again/" + std::to_string(i));
            view->didFailLoading(kPage);
            ++rounds;
        }
    });
    // The main thread runs its ticks meanwhile, once the browser thread is
    // under way, until it has made some rounds (bounded in count).
    while (rounds < 1) std::this_thread::yield();
    for (int tick = 0; tick < 60 || (rounds < 30 && tick < 20000); ++tick) {
        step(kTick);
        std::this_thread::yield();
    }
    stop = true;
    browserThread.join();
    step(0.1);

    ASSERT_NE(more(), nullptr);
    back();
    step(0.5);
    EXPECT_NE(screenAs<SceneMenu>(), nullptr);
    EXPECT_EQ(touches(), 1u);
    EXPECT_GT(rounds.load(), 0);
    // The first round's link always finds the first page leaving for it.
    EXPECT_GE(browser->urls().size(), 1u);
    // Every fresh copy followed exactly one link to the browser.
    EXPECT_EQ(browser->urls().size() + 1, web->views().size());
    for (const std::string& url : browser->urls()) EXPECT_EQ(url.rfind("https://shop.test/", 0), 0u) << url;
    EXPECT_EQ(web->aliveCount(), 0u);
}

TEST_F(SceneMoreThreadsTest, TheMarkerFromABrowserThreadAndTheBackKeyCloseOnce) {
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        audio->clear();
        web->clear();
        ASSERT_NE(openMore(), nullptr);
        pageLoads(Deliverer::Worker);
        std::shared_ptr<WebViewHandle> view = pageSide();
        std::atomic<bool> go{false};
        std::thread browserThread([&] {
            while (!go) std::this_thread::yield();
            EXPECT_FALSE(view->shouldStartLoading(kPage + "#" + kMarker));
            view->shouldStartLoading("https://shop.test/after");
            view->didFailLoading(kPage);
        });
        back();
        go = true;
        step(kTick);
        browserThread.join();
        step(0.5);
        EXPECT_NE(screenAs<SceneMenu>(), nullptr);
        EXPECT_EQ(touches(), 1u);
        EXPECT_TRUE(browser->urls().empty());
        EXPECT_TRUE(boxes->shown().empty());
        Director::resetForTests();
    }
}

}  // namespace

// Navigation events from another thread, as a real browser delivers them:
// callbacks run there, the view's end waits for one in flight, and later
// events reach nobody. Run under ThreadSanitizer too (.ci/tsan).
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/ui/RecordingWebViewBackend.h"
#include "platform/engine/ui/WebView.h"

using namespace engine;

namespace {

class WebViewThreadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::resetForTests();
        WebViewBackend::setCurrent(std::make_shared<RecordingWebViewBackend>());
    }
    void TearDown() override {
        PoolManager::drain();
        WebViewBackend::setCurrent(nullptr);
        Director::resetForTests();
    }
};

TEST_F(WebViewThreadsTest, TheViewsEndWaitsForACallbackInFlightOnAnotherThread) {
    RefPtr<WebView> view(WebView::create());
    PoolManager::drain();
    std::shared_ptr<WebViewHandle> page = view->getHandle();

    // State the callback owns; it must still be there while the callback runs.
    auto owned = std::make_unique<int>(0);
    std::atomic<bool> entered{false};
    std::atomic<bool> ending{false};
    std::atomic<bool> finished{false};
    view->setOnDidFinishLoading([&, state = owned.get()](WebView*, const std::string&) {
        entered = true;
        while (!ending) std::this_thread::yield();
        // The main thread is now ending the view: it must wait for this.
        for (int i = 0; i < 2000; ++i) std::this_thread::yield();
        *state += 1;
        finished = true;
    });

    std::thread browser([&] { page->didFinishLoading("https://page.test/"); });
    while (!entered) std::this_thread::yield();
    ending = true;
    view.reset();  // destroys the view on the main thread
    EXPECT_TRUE(finished);
    EXPECT_EQ(*owned, 1);
    owned.reset();  // the captured state may go now
    browser.join();

    std::thread late([&] {
        EXPECT_FALSE(page->shouldStartLoading("https://late.test/"));
        page->didFinishLoading("https://late.test/");
    });
    late.join();
    EXPECT_EQ(page->deliveredCount(), 1);
}

TEST_F(WebViewThreadsTest, ABurstFromAnotherThreadWhileTheViewGoesReachesItOnlyBeforeItsEnd) {
    RefPtr<WebView> view(WebView::create());
    PoolManager::drain();
    std::shared_ptr<WebViewHandle> page = view->getHandle();
    std::atomic<int> reached{0};
    std::atomic<int> ran{0};
    auto count = [&](WebView*, const std::string&) {
        ++reached;
        // Effects go to the main thread; they run at its next tick.
        Director::getInstance()->postToMainThread([&] { ++ran; });
    };
    view->setOnDidFinishLoading(count);
    view->setOnDidFailLoading(count);
    view->setOnShouldStartLoading([&](WebView* v, const std::string& url) {
        count(v, url);
        return true;
    });

    // The browser keeps delivering until it has seen the view gone, and a
    // little after.
    std::atomic<int> started{0};
    std::atomic<int> refusedAfterEnd{0};
    std::atomic<bool> gone{false};
    std::thread browser([&] {
        int afterEnd = 0;
        for (int i = 0; afterEnd < 200; ++i) {
            ++started;
            const bool wasGone = gone;
            const bool go = page->shouldStartLoading("https://burst.test/" + std::to_string(i));
            if (wasGone && go) ADD_FAILURE() << "a navigation went on in a view that was gone";
            if (!go) ++refusedAfterEnd;
            page->didFinishLoading("https://burst.test/");
            page->didFailLoading("https://burst.test/");
            if (wasGone) ++afterEnd;
        }
    });
    while (started < 500) std::this_thread::yield();
    view.reset();
    gone = true;
    const int atEnd = reached;
    browser.join();

    EXPECT_EQ(reached.load(), atEnd) << "an event reached the callbacks after the view's end";
    EXPECT_EQ(page->deliveredCount(), atEnd);
    EXPECT_GT(refusedAfterEnd.load(), 0);
    Director::getInstance()->mainLoop(1.f / 60.f);
    EXPECT_EQ(ran.load(), atEnd);
}

}  // namespace

// The web view on the main thread: what it records, what it answers with and
// without callbacks, and what is left of it once it is gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/ui/RecordingWebViewBackend.h"
#include "platform/engine/ui/WebView.h"

using namespace engine;

namespace {

// Drives web views without a browser: a recording backend logs each load, and the tests play the
// browser's part by calling the event methods on a view's handle. Events pass from the handle to
// the callbacks installed on the view, and the handle's delivered count tells how many reached
// one. The handle is shared and can outlive its view, so several tests keep it to see what it
// answers after the view ends or its callbacks are detached. The backend and the director are
// global state, which is why the fixture sets and resets them around each test.
class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::resetForTests();
        WebViewBackend::setCurrent(backend);
    }
    void TearDown() override {
        // Draining comes first so that views still waiting in the pool are released while the
        // backend is installed.
        PoolManager::drain();
        WebViewBackend::setCurrent(nullptr);
        Director::resetForTests();
    }
    // A view kept alive by the test until it lets go.
    RefPtr<WebView> makeView() {
        // The pool holds a reference to a newly created view until it is drained. Afterwards the
        // returned handle is the only owner, so dropping it destroys the view at once, which the
        // lifetime test depends on.
        RefPtr<WebView> view(WebView::create());
        PoolManager::drain();
        return view;
    }

    // GoogleTest builds a new fixture for each test, so every test starts with an empty record.
    std::shared_ptr<RecordingWebViewBackend> backend = std::make_shared<RecordingWebViewBackend>();
};

TEST_F(WebViewTest, LoadsAndReloadsAreRecordedInOrderForEachView) {
    RefPtr<WebView> a = makeView();
    RefPtr<WebView> b = makeView();
    a->reload();  // nothing loaded yet: nothing to reload
    a->loadURL("https://one.test/a");
    b->loadURL("https://two.test/b");
    a->reload();
    a->loadURL("https://one.test/c");

    const std::vector<RecordingWebViewBackend::Load> loads = backend->loads();
    // Five calls were made but four are recorded, as the first reload leaves no entry. The
    // assertion also stops the test before the loop could index past the expected array.
    ASSERT_EQ(loads.size(), 4u);
    const int ida = a->getHandle()->id();
    const int idb = b->getHandle()->id();
    EXPECT_NE(ida, idb);
    // The third entry repeats the first address although b loaded in between: a reload uses the
    // view's own last address, not the backend's.
    const RecordingWebViewBackend::Load expected[] = {
        {ida, "https://one.test/a", false},
        {idb, "https://two.test/b", false},
        {ida, "https://one.test/a", true},
        {ida, "https://one.test/c", false}};
    for (size_t i = 0; i < loads.size(); ++i) {
        EXPECT_EQ(loads[i].view, expected[i].view) << i;
        EXPECT_EQ(loads[i].url, expected[i].url) << i;
        EXPECT_EQ(loads[i].reload, expected[i].reload) << i;
    }
    EXPECT_EQ(a->getLoadedURL(), "https://one.test/c");
    EXPECT_EQ(backend->views().size(), 2u);
    // The latest view is the one created last, b, even though a made the last load.
    EXPECT_EQ(backend->latest(), b->getHandle());
}

TEST_F(WebViewTest, ANodeCentredOnItsPositionWithItsOwnPageScaling) {
    RefPtr<WebView> view = makeView();
    EXPECT_FALSE(view->getScalesPageToFit());
    view->setScalesPageToFit(true);
    view->setContentSize(Size(1024, 768));
    view->setPosition(512, 384);
    view->setVisible(false);
    EXPECT_TRUE(view->getScalesPageToFit());
    EXPECT_FALSE(view->isVisible());
    // The position is the centre of the view, so the origin is 512 - 1024 / 2 = 0 and 384 - 768 /
    // 2 = 0.
    const Rect box = view->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 0.f);
    EXPECT_FLOAT_EQ(box.origin.y, 0.f);
    EXPECT_FLOAT_EQ(box.size.width, 1024.f);
}

TEST_F(WebViewTest, EventsReachTheInstalledCallbacksWithTheView) {
    RefPtr<WebView> view = makeView();
    std::shared_ptr<WebViewHandle> page = view->getHandle();
    // No callback yet: a live view lets every navigation go on.
    EXPECT_TRUE(page->shouldStartLoading("https://any.test/"));
    page->didFinishLoading("https://any.test/");
    page->didFailLoading("https://any.test/");
    // Only events that reach a callback are counted, so the three events above leave the count at
    // zero.
    EXPECT_EQ(page->deliveredCount(), 0);

    std::vector<std::string> seen;
    WebView* seenView = nullptr;
    view->setOnShouldStartLoading([&](WebView* v, const std::string& url) {
        seenView = v;
        seen.push_back("start " + url);
        // Refuses addresses containing "no", so the two hosts below give one answer of each kind.
        return url.find("no") == std::string::npos;
    });
    view->setOnDidFinishLoading([&](WebView*, const std::string& url) { seen.push_back("finish " + url); });
    view->setOnDidFailLoading([&](WebView*, const std::string& url) { seen.push_back("fail " + url); });
    EXPECT_TRUE(page->shouldStartLoading("https://yes.test/"));
    EXPECT_FALSE(page->shouldStartLoading("https://no.test/"));
    page->didFinishLoading("https://yes.test/");
    page->didFailLoading("https://yes.test/x");
    EXPECT_EQ(seenView, view.get());
    EXPECT_EQ(seen, (std::vector<std::string>{"start https://yes.test/", "start https://no.test/",
                                              "finish https://yes.test/", "fail https://yes.test/x"}));
    // Two start questions, one finish and one failure make four; the refused navigation counts
    // too, since its callback ran.
    EXPECT_EQ(page->deliveredCount(), 4);

    // Empty callbacks detach one by one.
    view->setOnShouldStartLoading(nullptr);
    // The same address was refused a moment ago. With the callback removed the default answer
    // applies again and the count stays at 4.
    EXPECT_TRUE(page->shouldStartLoading("https://no.test/"));
    EXPECT_EQ(page->deliveredCount(), 4);
}

TEST_F(WebViewTest, OnceTheViewIsGoneItsHandleReachesNobodyAndStartsNothing) {
    // Declared outside the block so that the handle survives the view.
    std::shared_ptr<WebViewHandle> page;
    int calls = 0;
    {
        RefPtr<WebView> view = makeView();
        // This callback would always answer true, so the false expected later cannot have come
        // from it.
        view->setOnShouldStartLoading([&](WebView*, const std::string&) { return ++calls > 0; });
        view->setOnDidFailLoading([&](WebView*, const std::string&) { ++calls; });
        page = view->getHandle();
        EXPECT_EQ(backend->aliveCount(), 1u);
        EXPECT_TRUE(page->isAlive());
    }
    EXPECT_EQ(backend->aliveCount(), 0u);
    EXPECT_FALSE(page->isAlive());
    // A handle whose view is gone refuses navigation, unlike a live view without a callback, which
    // allows it.
    EXPECT_FALSE(page->shouldStartLoading("https://late.test/"));
    page->didFinishLoading("https://late.test/");
    page->didFailLoading("https://late.test/");
    EXPECT_EQ(calls, 0);
    page->detachCallbacks();  // still safe
}

TEST_F(WebViewTest, DetachedCallbacksReachNobodyWhileTheViewLives) {
    RefPtr<WebView> view = makeView();
    int calls = 0;
    view->setOnDidFinishLoading([&](WebView*, const std::string&) { ++calls; });
    // Detaching cuts off the callbacks only; the view itself lives on, as the last check shows.
    view->getHandle()->detachCallbacks();
    view->getHandle()->didFinishLoading("https://x.test/");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(view->getHandle()->isAlive());
}

TEST_F(WebViewTest, ACallbackMayDetachItselfOnTheDeliveringThread) {
    RefPtr<WebView> view = makeView();
    std::shared_ptr<WebViewHandle> page = view->getHandle();
    std::string kept = "captured state";
    std::string seen;
    // The string is captured by value and so lives inside the callback object. Reading it after
    // the detach fails if detaching destroys the callback while it is still running. The detach
    // must also not wait for the running callback to finish, because that callback is its own
    // caller and the wait would never end.
    view->setOnDidFailLoading([&, kept](WebView*, const std::string& url) {
        page->detachCallbacks();
        seen = kept + " " + url;  // its own captures survive the detach
    });
    page->didFailLoading("https://x.test/");
    EXPECT_EQ(seen, "captured state https://x.test/");
    seen.clear();
    // The detach made during the first event holds for later ones, so the cleared string stays
    // empty.
    page->didFailLoading("https://x.test/");
    EXPECT_EQ(seen, "");
}

// A browser component that fails a page before loadURL returns.
class FailingBackend : public RecordingWebViewBackend {
public:
    // The load is recorded before the failure is raised, so the record already holds the address
    // when the callback runs.
    void load(const std::shared_ptr<WebViewHandle>& view, const std::string& url, bool reload) override {
        RecordingWebViewBackend::load(view, url, reload);
        view->didFailLoading(url);
    }
};

TEST_F(WebViewTest, ABackendMayAnswerALoadAtOnce) {
    auto failing = std::make_shared<FailingBackend>();
    // Replaces the fixture's backend before the view is made, so this view's load goes to the
    // failing one.
    WebViewBackend::setCurrent(failing);
    RefPtr<WebView> view = makeView();
    std::vector<std::string> failed;
    view->setOnDidFailLoading([&](WebView*, const std::string& url) { failed.push_back(url); });
    // The failure callback runs inside this call, on the same stack, so loadURL must cope with
    // being in progress when an event arrives. The result is checked straight away, without a
    // tick.
    view->loadURL("https://down.test/");
    EXPECT_EQ(failed, std::vector<std::string>{"https://down.test/"});
    EXPECT_EQ(failing->loadedUrls(), std::vector<std::string>{"https://down.test/"});
}

}  // namespace

// The more-apps page: what each navigation answers and leads to, whichever
// thread delivers it; the page address; the nodes; a failed load; one
// hand-over whatever comes first.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ShellPages.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/WebView.h"
#include "services/GlobalVar.h"
#include "shell/SceneMenu.h"
#include "shell/SceneMore.h"
#include "tests/shell/more/MoreFixture.h"

using namespace engine;
using namespace screentest;

namespace {

// The address expected when GlobalVar::language is 0. TheAddressFollowsTheLanguage expects the
// other values it tries to append ?lang=en to it.
const std::string kPage = std::string("https://") + LK_MORE_APPS_HOST + "/brand/nilo";
const std::string kMarker = LK_MORE_APPS_CLOSE_MARKER;

// --- one navigation, by the page's state and the thread that delivers it ------------

struct Navigation {
    const char* name;
    bool pageLoaded;  // the first page has finished loading before it
    std::string address;
    // What follows.
    bool answer;
    // A row with close set also expects one touch sound; the other rows expect silence.
    bool close;    // back to the menu
    bool browser;  // the address opened in the system browser
    // Goes together with `browser` in the table: a page that sends a link out is replaced by a new
    // copy with a web view of its own.
    bool fresh;    // a fresh copy of the page
};

// The marker closes the page wherever it stands in the address, before or after the first load. An
// https address without it is let through as a redirect while the first page loads, but afterwards
// counts as a link: it is refused in the view and opened outside. The javascript, file, intent and
// scheme-less rows are refused and change nothing.
const Navigation kNavigations[] = {
    {"MarkerBeforeTheFirstLoad", false, kPage + "#" + kMarker, false, true, false, false},
    {"MarkerInsideALinkAfterTheLoad", true, "https://x.test/?go=" + kMarker + "&y=1", false, true, false, false},
    {"RedirectBeforeTheFirstLoad", false, "https://cdn.test/brand/nilo/", true, false, false, false},
    {"LinkAfterTheLoad", true, "https://shop.test/app?id=a.b", false, false, true, true},
    {"PlainHttpLinkAfterTheLoad", true, "http://shop.test/app", false, false, true, true},
    {"StoreSchemeAfterTheLoad", true, "market://details?id=a.b", false, false, true, true},
    {"JavascriptAfterTheLoad", true, "javascript:alert(1)", false, false, false, false},
    {"JavascriptInCapitalsAfterTheLoad", true, "JavaScript:alert(1)", false, false, false, false},
    {"JavascriptBeforeTheFirstLoad", false, "javascript:void(0)", false, false, false, false},
    {"FileAfterTheLoad", true, "file:///sdcard/secret.txt", false, false, false, false},
    {"FileBeforeTheFirstLoad", false, "file:///android_asset/x.html", false, false, false, false},
    {"IntentAfterTheLoad", true, "intent://scan/#Intent;scheme=zxing;end", false, false, false, false},
    {"NoSchemeAfterTheLoad", true, "//shop.test/app", false, false, false, false},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Navigation. Without it a failing row would be printed as the bytes of the struct.
void PrintTo(const Navigation& row, std::ostream* os) { *os << row.name; }

class MoreNavigationTest : public MoreTest,
                           public ::testing::WithParamInterface<std::tuple<Navigation, Deliverer>> {};

// Brings the page to the row's starting state, asks the handle once whether the address may load,
// and checks the immediate answer first. What the navigation leads to is checked only after some
// ticks, because the main thread carries it out even when a worker delivered it.
TEST_P(MoreNavigationTest, AnswersAndLeadsWhereItShould) {
    const Navigation& row = std::get<0>(GetParam());
    const Deliverer thread = std::get<1>(GetParam());
    SceneMore* first = openMore();
    ASSERT_NE(first, nullptr);
    if (row.pageLoaded) {
        pageLoads(thread);
        ASSERT_TRUE(first->webView->isVisible());
        ASSERT_FALSE(first->loader->isVisible());
    }
    std::shared_ptr<WebViewHandle> handle = pageSide();
    // Starts as the wrong answer, so the check below can pass only if the delivered call really
    // assigned it.
    bool answer = !row.answer;
    deliver(thread, [&] { answer = handle->shouldStartLoading(row.address); });
    EXPECT_EQ(answer, row.answer);
    step(0.5);

    EXPECT_EQ(screenAs<SceneMenu>() != nullptr, row.close) << "back to the menu";
    EXPECT_EQ(touches(), row.close ? 1u : 0u);
    // The whole list is compared, so a link opened twice fails just as one not opened does.
    EXPECT_EQ(browser->urls(), row.browser ? std::vector<std::string>{row.address} : std::vector<std::string>{});
    // Each page creates one web view. For LinkAfterTheLoad that makes 2 views and two loads of
    // kPage, with the old handle dead and the new one alive; for a refused address the count stays
    // 1.
    const size_t views = row.fresh ? 2u : 1u;
    EXPECT_EQ(web->views().size(), views) << "fresh copy";
    if (row.fresh) {
        SceneMore* fresh = more();
        ASSERT_NE(fresh, nullptr);
        EXPECT_FALSE(handle->isAlive());
        EXPECT_TRUE(pageSide()->isAlive());
        EXPECT_EQ(web->loadedUrls(), (std::vector<std::string>{kPage, kPage}));
        // The copy starts from the beginning: nothing has loaded in it yet, so the loader shows
        // and the web view is hidden, although the page before it had finished loading.
        EXPECT_EQ(fresh->pageLoaded, 0);
        EXPECT_TRUE(fresh->loader->isVisible());
        EXPECT_FALSE(fresh->webView->isVisible());
    } else if (!row.close) {
        // Still the same page, in the state it was.
        ASSERT_EQ(more(), first);
        EXPECT_TRUE(handle->isAlive());
        EXPECT_EQ(first->pageLoaded, row.pageLoaded ? 1 : 0);
        EXPECT_EQ(first->webView->isVisible(), row.pageLoaded);
        EXPECT_EQ(first->loader->isVisible(), !row.pageLoaded);
        EXPECT_FALSE(first->closeCalled);
    }
    EXPECT_TRUE(boxes->shown().empty());
}

// Crosses the 13 rows with both threads, giving 26 tests. A new row is therefore run from the main
// thread and from a worker without further code.
INSTANTIATE_TEST_SUITE_P(Table, MoreNavigationTest,
                         ::testing::Combine(::testing::ValuesIn(kNavigations),
                                            ::testing::Values(Deliverer::Main, Deliverer::Worker)),
                         [](const ::testing::TestParamInfo<MoreNavigationTest::ParamType>& info) {
                             // Gives names such as LinkAfterTheLoad_Worker. GoogleTest accepts
                             // only letters, digits and underscores here and needs each name to be
                             // unique, so the same holds for the `name` of each row.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Deliverer::Main ? "_Main" : "_Worker");
                         });

// --- the page as built ------------------------------------------------------------------

using SceneMoreTest = MoreTest;

TEST_F(SceneMoreTest, TheAddressFollowsTheLanguage) {
    const struct {
        int language;
        std::string address;
    } rows[] = {{0, kPage}, {1, kPage + "?lang=en"}, {2, kPage + "?lang=en"}, {-1, kPage + "?lang=en"}};
    for (const auto& row : rows) {
        // The load list is compared as a whole, so the loads of the round before have to go first.
        web->clear();
        // Has to be set before openMore, since the page loads its address while it opens.
        GlobalVar::language = row.language;
        SceneMore* page = openMore();
        EXPECT_EQ(page->pageUrl, row.address) << row.language;
        EXPECT_EQ(web->loadedUrls(), std::vector<std::string>{row.address}) << row.language;
        Director::resetForTests();
    }
    EXPECT_EQ(kPage.rfind("https://", 0), 0u);
}

TEST_F(SceneMoreTest, BuildsAWhiteBackdropATurningLoaderAndAHiddenFittedWebView) {
    SceneMore* page = openMore();
    EXPECT_EQ(page->getTag(), Node::INVALID_TAG);
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 centre(visible.width / 2, visible.height / 2);

    // The children are expected in the order backdrop, loader, web view, although the loader's
    // z-order of 10 is above the web view's 0. The indexes below therefore don't tell the drawing
    // order.
    ASSERT_EQ(page->getChildrenCount(), 3u);
    EXPECT_EQ(page->getChildren()[0], page->backdrop);
    EXPECT_EQ(page->getChildren()[1], page->loader);
    EXPECT_EQ(page->getChildren()[2], page->webView);
    EXPECT_EQ(page->backdrop->getDisplayedColor4B(), Color4B(255, 255, 255, 255));
    EXPECT_EQ(page->backdrop->getPosition(), Vec2(0, 0));

    EXPECT_EQ(page->loader->getPosition(), centre);
    EXPECT_FLOAT_EQ(page->loader->getScale(), 0.75f);
    EXPECT_EQ(page->loader->getColor(), Color3B(255, 102, 0));
    EXPECT_EQ(page->loader->getLocalZOrder(), 10);
    EXPECT_GT(page->loader->getContentSize().width, 0.f);

    EXPECT_EQ(page->webView->getPosition(), centre);
    EXPECT_EQ(page->webView->getContentSize(), visible);
    EXPECT_TRUE(page->webView->getScalesPageToFit());
    EXPECT_FALSE(page->webView->isVisible());
    EXPECT_EQ(page->webView->getLocalZOrder(), 0);
    EXPECT_EQ(page->pageLoaded, 0);
    EXPECT_FALSE(page->closeCalled);

    // +30 degrees every 0.075 s, for as long as the page is there.
    const float before = page->loader->getRotation();
    // 0.75 s holds ten steps of 0.075 s, so the loader should turn 10 x 30 = 300 degrees. The
    // tolerance of 30 allows for one step more or less at the edge of a tick.
    step(0.75);
    EXPECT_NEAR(page->loader->getRotation() - before, 300.f, 30.f);
}

// --- failures --------------------------------------------------------------------------

TEST_F(SceneMoreTest, AFailedLoadShowsOneMessageBoxPerFailureAndTheBackKeyStillCloses) {
    for (Deliverer thread : {Deliverer::Main, Deliverer::Worker}) {
        boxes->clear();
        audio->clear();
        SceneMore* page = openMore();
        pageLoads(thread);  // a later page may fail too
        std::shared_ptr<WebViewHandle> handle = pageSide();
        deliver(thread, [&] { handle->didFailLoading(kPage); });
        step(0.2);
        ASSERT_EQ(boxes->shown().size(), 1u) << nameOf(thread);
        EXPECT_EQ(boxes->shown()[0].message, "Connection Failed");
        EXPECT_EQ(boxes->shown()[0].title, "Could not connect to server.\nCheck your internet connection");
        // pageLoads had shown the web view and hidden the loader; the failure swaps them back.
        EXPECT_TRUE(page->loader->isVisible());
        EXPECT_FALSE(page->webView->isVisible());
        // Nothing is retried; a second failure shows a second box.
        EXPECT_EQ(web->loads().size(), 1u);
        deliver(thread, [&] { handle->didFailLoading(kPage); });
        step(0.2);
        EXPECT_EQ(boxes->shown().size(), 2u) << nameOf(thread);

        back();
        step(0.5);
        EXPECT_NE(screenAs<SceneMenu>(), nullptr) << nameOf(thread);
        EXPECT_EQ(boxes->shown().size(), 2u);
        // The next round expects exactly one load and takes pageSide() from the newest view, so
        // this round's page and its web records are dropped before another page opens.
        Director::resetForTests();
        web->clear();
    }
}

// A browser component that fails the page before loadURL returns.
class FailingAtOnce : public RecordingWebViewBackend {
public:
    void load(const std::shared_ptr<WebViewHandle>& view, const std::string& url, bool reload) override {
        // The load is recorded first and the failure reported after it, still inside the call the
        // page makes to load its address. The page thus gets the event before that call has
        // returned to it.
        RecordingWebViewBackend::load(view, url, reload);
        view->didFailLoading(url);
    }
};

TEST_F(SceneMoreTest, AFailureBeforeTheLoadReturnsStillShowsTheMessageBox) {
    // Takes the place of the backend that SetUp installed, so `web` and pageSide() are of no use
    // in this test. TearDown clears it like the usual one.
    WebViewBackend::setCurrent(std::make_shared<FailingAtOnce>());
    SceneMore* page = openMore();
    step(kTick);
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].message, "Connection Failed");
    EXPECT_TRUE(page->loader->isVisible());
}

// --- one hand-over ----------------------------------------------------------------------

enum class Act { Back, Marker, Link, Fail };

struct Race {
    const char* name;
    std::vector<Act> acts;  // within one tick, in this order
    bool menu;              // else a fresh copy
};

// Plays each pair or burst of acts on a fresh, loaded page and checks that only the first one
// counts. "a burst of links" asks for /1, /2 and /3: the browser gets /1 alone, and there are 2
// views, the old page's and one copy's. "back then a link" opens nothing and keeps the single
// view.
TEST_F(SceneMoreTest, TheFirstDecisionToLeaveWinsAndLaterOnesDoNothing) {
    const Race races[] = {
        {"double back", {Act::Back, Act::Back}, true},
        {"back then the marker", {Act::Back, Act::Marker}, true},
        {"the marker then back", {Act::Marker, Act::Back}, true},
        {"the marker twice", {Act::Marker, Act::Marker}, true},
        {"a link then back", {Act::Link, Act::Back}, false},
        {"a link then the marker", {Act::Link, Act::Marker}, false},
        {"back then a link", {Act::Back, Act::Link}, true},
        {"a burst of links", {Act::Link, Act::Link, Act::Link}, false},
        {"back then a failure", {Act::Back, Act::Fail}, true},
        {"a link then a failure", {Act::Link, Act::Fail}, false},
    };
    for (const Race& race : races) {
        SCOPED_TRACE(race.name);
        audio->clear();
        browser->clear();
        boxes->clear();
        web->clear();
        openMore();
        pageLoads(Deliverer::Main);
        std::shared_ptr<WebViewHandle> handle = pageSide();
        int link = 0;
        for (Act act : race.acts) {
            switch (act) {
                // The tick lets the key be handled before the next act. The other acts call the
                // handle directly on the main thread and run no tick between them.
                case Act::Back: back(); step(kTick); break;
                // Refused in every order, also when an earlier act has already decided where the
                // page goes.
                case Act::Marker: EXPECT_FALSE(handle->shouldStartLoading(kPage + "?" + kMarker)); break;
                case Act::Link:
                    // Counting up from 1 gives each link its own address, so the check of the
                    // browser's list can tell the first link from a later one.
                    EXPECT_FALSE(handle->shouldStartLoading("https://shop.test/" + std::to_string(++link)));
                    break;
                case Act::Fail: handle->didFailLoading(kPage); break;
            }
        }
        step(0.5);
        EXPECT_EQ(screenAs<SceneMenu>() != nullptr, race.menu);
        // One sound however often the page is asked to close: "double back" and "the marker twice"
        // both expect 1. Leaving by a link makes none.
        EXPECT_EQ(touches(), race.menu ? 1u : 0u);
        EXPECT_EQ(browser->urls(), race.menu ? std::vector<std::string>{}
                                             : std::vector<std::string>{"https://shop.test/1"});
        EXPECT_EQ(web->views().size(), race.menu ? 1u : 2u);
        // A failure that comes after the decision to leave must not put a box over the next
        // screen.
        EXPECT_TRUE(boxes->shown().empty());
        Director::resetForTests();
    }
}

TEST_F(SceneMoreTest, ClosingRemovesTheWebViewAtOnceAndLateEventsReachNobody) {
    SceneMore* page = openMore();
    pageLoads(Deliverer::Main);
    std::shared_ptr<WebViewHandle> handle = pageSide();
    // Taken after the page has loaded, so events delivered up to here don't count; the number must
    // be the same at the end of the test.
    const int delivered = handle->deliveredCount();
    back();
    step(kTick);
    // The fade has only begun: the page is still there, its web view is not.
    ASSERT_EQ(more(), nullptr);  // the running scene is the incoming menu
    EXPECT_TRUE(page->closeCalled);
    EXPECT_EQ(page->webView, nullptr);
    EXPECT_FALSE(handle->isAlive());
    EXPECT_EQ(web->aliveCount(), 0u);
    // The test's own shared_ptr keeps the handle callable after its web view is gone, as a browser
    // thread still holding one would. Such a call must answer false and not be counted as
    // delivered.
    deliver(Deliverer::Worker, [&] {
        EXPECT_FALSE(handle->shouldStartLoading("https://shop.test/late"));
        handle->didFailLoading(kPage);
        handle->didFinishLoading(kPage);
    });
    step(0.5);
    EXPECT_EQ(handle->deliveredCount(), delivered);
    EXPECT_TRUE(browser->urls().empty());
    EXPECT_TRUE(boxes->shown().empty());
    EXPECT_NE(screenAs<SceneMenu>(), nullptr);
}

TEST_F(SceneMoreTest, OtherKeysDoNothingAndReloadLoadsThePageAgain) {
    SceneMore* page = openMore();
    pageLoads(Deliverer::Main);
    // Queued at the director as a key other than back. The very same layer has to be running half
    // a second later, with no touch sound.
    Director::getInstance()->queueKeyReleased(EventKeyboard::KeyCode::KEY_BACKSPACE);
    step(0.5);
    EXPECT_EQ(more(), page);
    EXPECT_EQ(touches(), 0u);

    // Unlike a link, which leads to a fresh copy, a reload stays on this layer: it clicks once,
    // sets pageLoaded back to 0 and asks for the same address a second time.
    page->callReload();
    EXPECT_EQ(page->pageLoaded, 0);
    EXPECT_EQ(touches(), 1u);
    EXPECT_EQ(web->loadedUrls(), (std::vector<std::string>{kPage, kPage}));
}

}  // namespace

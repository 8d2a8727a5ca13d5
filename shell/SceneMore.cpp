/*
 * Loads a web page chosen by language behind a turning loader and decides for each navigation
 * whether it continues here, ends the screen or is refused. init connects the callbacks and starts
 * the load; the callbacks then post showLoader, showPage or showFailure. Every way out first has
 * to win claimLeave, which sets _leaving once, so a close link, a followed link and the back key
 * cannot each replace the scene. After that the display methods and callReload do nothing.
 */
#include "shell/SceneMore.h"

#include <utility>

#include "bridge/TavioAds.h"
#include "bridge/TavioAnalytics.h"
#include "platform/engine/app/MessageBox.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/scene/Transition.h"
#include "platform/engine/ui/WebView.h"
#include "services/GlobalVar.h"
#include "services/ScreenScene.h"
#include "services/StandIn.h"
#include "services/TavioAudio.h"
#include "shell/MoreAppsLinks.h"
#include "shell/SceneMenu.h"

using namespace engine;

namespace {

const char* const kTouch = "sfx/touch";
const char* const kFailMessage = "Connection Failed";
const char* const kFailTitle = "Could not connect to server.\nCheck your internet connection";

}  // namespace

Scene* SceneMore::scene() { return ScreenScene::wrap(new SceneMore(), "SceneMore", Node::INVALID_TAG); }

SceneMore::~SceneMore() {
    // First, so no other thread is inside a callback (or enters one) when
    // the rest of the screen goes; posted effects then find it gone.
    if (_handle) _handle->detachCallbacks();
    _alive.reset();
}

bool SceneMore::init() {
    if (!Layer::init()) return false;
    TavioAnalytics::logScreen("SceneMore");
    TavioAds::hideBanner();
    listenForKeys();
    closeCalled = false;
    pageLoaded = 0;

    backdrop = LayerColor::create(Color4B(255, 255, 255, 255));
    backdrop->setPosition(0, 0);
    addChild(backdrop, 0);

    pageUrl = MoreAppsLinks::pageAddress(GlobalVar::language);

    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 centre(visible.width / 2, visible.height / 2);
    loader = StandIn::direct("internal/Loader.png");
    loader->setPosition(centre);
    loader->setScale(0.75f);
    loader->setColor(Color3B(255, 102, 0));
    // Twelve steps of 30 degrees, 0.075 s apart, make one full turn in 0.9 s.
    loader->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.075f), CallFunc::create([this] { spinLoader(); }))));
    addChild(loader, 10);

    webView = WebView::create();
    webView->setPosition(centre);
    webView->setContentSize(visible);
    webView->setScalesPageToFit(true);
    webView->setVisible(false);
    // Before the first load: a page that fails at once still reaches us.
    webView->setOnShouldStartLoading(
        [this](WebView* view, const std::string& address) { return onWebViewShouldStartLoading(view, address); });
    webView->setOnDidFinishLoading(
        [this](WebView* view, const std::string& address) { onWebViewDidFinishLoading(view, address); });
    webView->setOnDidFailLoading(
        [this](WebView* view, const std::string& address) { onWebViewDidFailLoading(view, address); });
    // Kept apart from webView because removeWebView clears that pointer, and the destructor still
    // needs a way to detach the callbacks.
    _handle = webView->getHandle();
    addChild(webView, 0);
    webView->loadURL(pageUrl);
    return true;
}

// --- the web view's callbacks (any thread) ---------------------------------------

bool SceneMore::onWebViewShouldStartLoading(WebView*, const std::string& address) {
    // The close link is tested first, so it need not pass isAllowed. It is refused as a navigation
    // even when another exit has already claimed the hand-over.
    if (MoreAppsLinks::isClose(address)) {
        if (claimLeave()) {
            closeCalled = true;
            post([this] { leaveToMenu(); });
        }
        return false;
    }
    // Nothing starts in a view that is about to go.
    if (_leaving) return false;
    if (!MoreAppsLinks::isAllowed(address)) {
        log("SceneMore: a navigation outside http, https and the store refused");
        return false;
    }
    // A loaded page is what tells a tapped link from the first load and its redirects, which
    // arrive while pageLoaded is still 0.
    if (pageLoaded == 1) {
        // A link the user followed: it opens in the browser, not here.
        if (claimLeave()) {
            pageLoaded = 0;
            post([this, address] { leaveToBrowser(address); });
        }
        return false;
    }
    // The first page is still on its way (a redirect, or the page itself).
    post([this] { showLoader(); });
    return true;
}

void SceneMore::onWebViewDidFinishLoading(WebView*, const std::string&) {
    if (_leaving) return;
    // Set here rather than in the posted effect, so a link tapped before the main thread's next
    // tick already counts as followed.
    pageLoaded = 1;
    post([this] { showPage(); });
}

void SceneMore::onWebViewDidFailLoading(WebView*, const std::string&) {
    if (_leaving) return;
    // pageLoaded stays untouched, so after a failed first load the next navigation still counts as
    // a first load.
    post([this] { showFailure(); });
}

// exchange returns the previous value: the first caller gets false back and wins, later ones get
// true and lose. Being atomic, it allows one winner even across threads.
bool SceneMore::claimLeave() { return !_leaving.exchange(true); }

void SceneMore::post(std::function<void()> effect) {
    // The effects capture a plain this. The weak pointer lets the posted call notice that the
    // destructor has released _alive, and skip the effect.
    std::weak_ptr<bool> alive = _alive;
    Director::getInstance()->postToMainThread([alive, effect = std::move(effect)] {
        if (alive.lock()) effect();
    });
}

// --- main thread -------------------------------------------------------------------

void SceneMore::showLoader() {
    // Tested again because the screen may have been claimed between the post and this call.
    if (_leaving) return;
    if (webView) webView->setVisible(false);
    loader->setVisible(true);
}

void SceneMore::showPage() {
    if (_leaving) return;
    loader->setVisible(false);
    if (webView) webView->setVisible(true);
}

void SceneMore::showFailure() {
    if (_leaving) return;
    loader->setVisible(true);
    if (webView) webView->setVisible(false);
    MessageBox(kFailMessage, kFailTitle);
}

void SceneMore::spinLoader() { loader->setRotation(loader->getRotation() + 30.f); }

void SceneMore::callClose() {
    if (!claimLeave()) return;
    closeCalled = true;
    leaveToMenu();
}

void SceneMore::leaveToMenu() {
    TavioAudio::playEffect(kTouch, 1.0f, false, false);
    // The old scene stays alive during the 0.25 s fade, so the web view is taken out beforehand
    // instead of lasting as long as the scene.
    removeWebView();
    Director::getInstance()->replaceScene(TransitionFade::create(0.25f, SceneMenu::scene()));
}

void SceneMore::leaveToBrowser(const std::string& address) {
    GlobalVar::jniShowUrl(address.c_str());
    // This copy's _leaving stays set for good; the new one starts with its own flags and loads the
    // page afresh.
    Director::getInstance()->replaceScene(SceneMore::scene());
}

void SceneMore::removeWebView() {
    if (!webView) return;
    webView->removeFromParent();
    webView = nullptr;
}

void SceneMore::callReload() {
    if (_leaving || !webView) return;
    // Must precede loadURL: with pageLoaded still 1, the reload would be treated as a followed
    // link and sent to the browser.
    pageLoaded = 0;
    TavioAudio::playEffect(kTouch, 1.0f, false, false);
    webView->loadURL(pageUrl);
}

void SceneMore::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK) callClose();
}

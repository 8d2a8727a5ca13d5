#pragma once
// The maker's page of its other applications, in the engine's web view.
// A loader turns until the first page has loaded; a link followed from the
// page goes to the system browser and the screen starts over as a fresh
// copy; the page's close link and the back key return to the main menu.
//
// The web view's callbacks run on the thread that delivers them. They answer
// at once from atomics (the close marker, whether a page has loaded, whether
// the screen is leaving) and post every effect to the main thread; a posted
// effect finds nothing to do once the screen is gone, and the destructor
// detaches the callbacks, so a late event reaches nobody.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/scene/Layer.h"

namespace engine {
class LayerColor;
class Scene;
class Sprite;
class WebView;
class WebViewHandle;
}  // namespace engine

class SceneMore : public engine::Layer {
public:
    // No tag on the layer.
    static engine::Scene* scene();

    ~SceneMore() override;
    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    // Any thread.
    bool onWebViewShouldStartLoading(engine::WebView* view, const std::string& address);
    void onWebViewDidFinishLoading(engine::WebView* view, const std::string& address);
    void onWebViewDidFailLoading(engine::WebView* view, const std::string& address);

    // Main thread.
    void callClose();
    void callReload();
    void spinLoader();

    std::atomic<int> pageLoaded{0};   // 1 once a page has finished loading
    std::atomic<bool> closeCalled{false};
    std::string pageUrl;              // set in the set-up step, then only read

    engine::LayerColor* backdrop = nullptr;
    engine::Sprite* loader = nullptr;
    engine::WebView* webView = nullptr;  // null once removed

private:
    // The one hand-over (close or a fresh copy): true for the first caller.
    bool claimLeave();
    // Runs `effect` on the main thread at the next tick, unless the screen
    // is gone by then (any thread).
    void post(std::function<void()> effect);
    void leaveToMenu();
    void leaveToBrowser(const std::string& address);
    void showLoader();
    void showPage();
    void showFailure();
    void removeWebView();

    std::atomic<bool> _leaving{false};
    std::shared_ptr<engine::WebViewHandle> _handle;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

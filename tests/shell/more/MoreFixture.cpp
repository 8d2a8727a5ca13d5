/*
 * Installs the three recorders as the current web view backend, URL opener and message box before
 * each test, and removes them after it. The helpers then open the page and play the browser's part
 * by calling the newest web view handle directly. A worker thread is joined before deliver
 * returns, so a test never runs beside its own delivery; pageLoads adds a tick in which the main
 * thread acts on the event.
 */
#include "tests/shell/more/MoreFixture.h"

#include <thread>

#include "platform/engine/scene/Scene.h"
#include "shell/SceneMore.h"

using namespace engine;

const char* nameOf(Deliverer deliverer) { return deliverer == Deliverer::Main ? "main thread" : "worker thread"; }

void MoreTest::SetUp() {
    ScreenTest::SetUp();
    WebViewBackend::setCurrent(web);
    UrlOpener::setCurrent(browser);
    MessageBoxPresenter::setCurrent(boxes);
    rawPicture("internal/Loader.png", 64, 64);
    sound("sfx/touch");
}

void MoreTest::TearDown() {
    ScreenTest::TearDown();
    WebViewBackend::setCurrent(nullptr);
    UrlOpener::setCurrent(nullptr);
    MessageBoxPresenter::setCurrent(nullptr);
}

SceneMore* MoreTest::openMore() {
    run(SceneMore::scene());
    return more();
}

SceneMore* MoreTest::more() const {
    Scene* scene = runningScene();
    if (!scene) return nullptr;
    for (Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<SceneMore*>(child)) return layer;
    }
    return nullptr;
}

void MoreTest::deliver(Deliverer deliverer, const std::function<void()>& event) {
    if (deliverer == Deliverer::Main) {
        event();
        return;
    }
    std::thread browserThread(event);
    browserThread.join();
}

void MoreTest::pageLoads(Deliverer deliverer) {
    // Handle and address are fetched on the calling thread, so the worker touches only these two
    // locals, which outlive it because deliver joins.
    std::shared_ptr<WebViewHandle> handle = pageSide();
    const std::string url = more()->pageUrl;
    deliver(deliverer, [&] { handle->didFinishLoading(url); });
    step(screentest::kTick);
}

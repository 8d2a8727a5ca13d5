#pragma once
// The more-apps page in a test world: the web views, the browser and the
// message box recorded, and the page's events delivered from the main thread
// or from a thread of the test's own, as a real web view does.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/app/RecordingMessageBox.h"
#include "platform/engine/app/RecordingUrlOpener.h"
#include "platform/engine/ui/RecordingWebViewBackend.h"
#include "platform/engine/ui/WebViewHandle.h"
#include "tests/screens/ScreenWorld.h"

class SceneMore;

enum class Deliverer { Main, Worker };
const char* nameOf(Deliverer deliverer);

class MoreTest : public screentest::ScreenTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the page as the first scene (one tick).
    SceneMore* openMore();
    // The more-apps layer of the running scene (it has no tag), or null.
    SceneMore* more() const;
    // The page side of the newest web view.
    std::shared_ptr<engine::WebViewHandle> pageSide() const { return web->latest(); }
    // Runs `event` on the main thread or on a new thread, and waits for it.
    static void deliver(Deliverer deliverer, const std::function<void()>& event);
    // The first page finished loading, and the next tick showed it.
    void pageLoads(Deliverer deliverer);
    size_t touches() const { return effectCount("sfx/touch"); }

    std::shared_ptr<engine::RecordingWebViewBackend> web = std::make_shared<engine::RecordingWebViewBackend>();
    std::shared_ptr<engine::RecordingUrlOpener> browser = std::make_shared<engine::RecordingUrlOpener>();
    std::shared_ptr<engine::RecordingMessageBox> boxes = std::make_shared<engine::RecordingMessageBox>();
};

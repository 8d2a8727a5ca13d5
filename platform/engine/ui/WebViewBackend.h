#pragma once
// What stands behind the web views: the platform's browser component. The
// host installs the real one; until then a recording backend keeps every view
// and every load (tests, headless runner). A backend is called on the main
// thread; it may answer a load at once through the view's handle (a page
// that fails before loadURL returns).
#include <memory>
#include <string>

namespace engine {

class WebViewHandle;

class WebViewBackend {
public:
    virtual ~WebViewBackend() = default;

    virtual void viewCreated(const std::shared_ptr<WebViewHandle>& view) = 0;
    virtual void viewDestroyed(int viewId) = 0;
    // `reload`: the view's current address again.
    virtual void load(const std::shared_ptr<WebViewHandle>& view, const std::string& url, bool reload) = 0;

    // The backend that views made from now on use.
    static std::shared_ptr<WebViewBackend> current();
    // Null puts a fresh recording backend in place.
    static void setCurrent(std::shared_ptr<WebViewBackend> backend);
};

}  // namespace engine

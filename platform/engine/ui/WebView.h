#pragma once
// The engine's web view: a node over the screen that shows one web page at a
// time (position and content size in design units, centred on its position).
// Main thread only, except that its three callbacks are run by the page side
// on the thread that delivers the event (see WebViewHandle). The view's
// handle outlives it; destroying the view detaches the callbacks, waiting
// for one that another thread is still inside.
#include <memory>
#include <string>

#include "platform/engine/scene/Node.h"
#include "platform/engine/ui/WebViewHandle.h"

namespace engine {

class WebViewBackend;

class WebView : public Node {
public:
    using ShouldStartLoading = WebViewHandle::ShouldStartLoading;
    using LoadEvent = WebViewHandle::LoadEvent;

    // With the backend installed now (WebViewBackend::current()).
    static WebView* create();
    ~WebView() override;

    void setScalesPageToFit(bool scales) { _scalesPageToFit = scales; }
    bool getScalesPageToFit() const { return _scalesPageToFit; }

    void loadURL(const std::string& url);
    // Loads the last address given to loadURL again; nothing before one.
    void reload();
    const std::string& getLoadedURL() const { return _url; }

    // Empty callbacks detach.
    void setOnShouldStartLoading(ShouldStartLoading callback);
    void setOnDidFinishLoading(LoadEvent callback);
    void setOnDidFailLoading(LoadEvent callback);

    // The page side of this view, for the browser component (any thread).
    std::shared_ptr<WebViewHandle> getHandle() const { return _handle; }

protected:
    WebView();
    bool init() override;

private:
    std::shared_ptr<WebViewHandle> _handle;
    std::shared_ptr<WebViewBackend> _backend;
    std::string _url;
    bool _scalesPageToFit = false;
};

}  // namespace engine

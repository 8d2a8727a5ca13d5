/*
 * Joins a scene node to its shared page-side handle and to the backend that was current when the
 * view was made. Loads go out through the backend; events come back through the handle, which
 * holds the callbacks, so the setters here only pass them on.
 */
#include "platform/engine/ui/WebView.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/ui/WebViewBackend.h"

namespace engine {

namespace {

int nextViewId() {
    static int next = 0;
    return ++next;
}

}  // namespace

WebView* WebView::create() {
    WebView* view = new WebView();
    return autoreleasedIfInit(view, view->init());
}

WebView::WebView() : _handle(std::make_shared<WebViewHandle>(nextViewId())), _backend(WebViewBackend::current()) {}

bool WebView::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _handle->attach(this);
    _backend->viewCreated(_handle);
    return true;
}

WebView::~WebView() {
    // The handle goes first: once this returns, no callback is running on another thread and none
    // can start.
    _handle->viewGone();
    _backend->viewDestroyed(_handle->id());
}

void WebView::loadURL(const std::string& url) {
    // Stored before the backend is called, since a load may be answered at once and a callback may
    // then read the new address.
    _url = url;
    _backend->load(_handle, url, false);
}

void WebView::reload() {
    if (_url.empty()) {
        log("WebView %d: reload before any load ignored", _handle->id());
        return;
    }
    _backend->load(_handle, _url, true);
}

void WebView::setOnShouldStartLoading(ShouldStartLoading callback) {
    _handle->setShouldStartLoading(std::move(callback));
}

void WebView::setOnDidFinishLoading(LoadEvent callback) { _handle->setDidFinishLoading(std::move(callback)); }

void WebView::setOnDidFailLoading(LoadEvent callback) { _handle->setDidFailLoading(std::move(callback)); }

}  // namespace engine

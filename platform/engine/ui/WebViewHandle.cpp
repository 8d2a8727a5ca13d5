/*
 * Carries page events to the view's callbacks. Each event takes the lock, checks that the view and
 * the matching callback are still there, counts itself and runs a copy of the callback with the
 * lock still held. Setting and releasing callbacks go through the same lock, which is what makes
 * them wait for an event in progress.
 */
#include "platform/engine/ui/WebViewHandle.h"

namespace engine {

bool WebViewHandle::shouldStartLoading(const std::string& url) {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    if (!_view) return false;
    // Reached only while the view exists. The navigation goes on, but it is not counted, as no
    // callback ran.
    if (!_shouldStart) return true;
    // A copy, so a detach inside the callback does not destroy it mid-call.
    ShouldStartLoading callback = _shouldStart;
    // Counted before the call, so a callback that asks for deliveredCount finds itself included.
    ++_delivered;
    return callback(_view, url);
}

void WebViewHandle::didFinishLoading(const std::string& url) {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    if (!_view || !_didFinish) return;
    LoadEvent callback = _didFinish;
    ++_delivered;
    callback(_view, url);
}

void WebViewHandle::didFailLoading(const std::string& url) {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    if (!_view || !_didFail) return;
    LoadEvent callback = _didFail;
    ++_delivered;
    callback(_view, url);
}

bool WebViewHandle::isAlive() const {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    return _view != nullptr;
}

int WebViewHandle::deliveredCount() const {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    return _delivered;
}

void WebViewHandle::attach(WebView* view) {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    _view = view;
}

void WebViewHandle::setShouldStartLoading(ShouldStartLoading callback) {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    _shouldStart = std::move(callback);
}

void WebViewHandle::setDidFinishLoading(LoadEvent callback) {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    _didFinish = std::move(callback);
}

void WebViewHandle::setDidFailLoading(LoadEvent callback) {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    _didFail = std::move(callback);
}

// The view stays known, so shouldStartLoading answers true again and new callbacks can still be
// set.
void WebViewHandle::detachCallbacks() { release(false); }

void WebViewHandle::viewGone() { release(true); }

void WebViewHandle::release(bool forgetView) {
    // Declared outside the inner block so that they outlive its lock: destroying a capture can run
    // other code, which could block on a thread that is waiting for this handle.
    ShouldStartLoading shouldStart;
    LoadEvent didFinish;
    LoadEvent didFail;
    {
        // One step, so no event sees the view without its callbacks.
        std::lock_guard<std::recursive_mutex> lock(_mutex);
        shouldStart.swap(_shouldStart);
        didFinish.swap(_didFinish);
        didFail.swap(_didFail);
        if (forgetView) _view = nullptr;
    }
    // Their captures are freed here, outside the lock.
}

}  // namespace engine

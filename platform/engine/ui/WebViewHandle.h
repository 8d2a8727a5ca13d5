#pragma once
// The page side of one web view: where a browser component reports its
// navigations, from whatever thread it runs on. The handle is shared
// (the view, its backend, a host or a test, a browser thread), stays safe to
// call after the view is gone, and from then on an event reaches nobody.
//
// A callback runs on the delivering thread while the handle is locked, so the
// view is neither destroyed nor detached meanwhile: a detach from another
// thread waits for the callback to return, one from the delivering thread
// itself goes through. Callbacks therefore answer at once, from state that is
// safe to read on any thread, and hand their effects to the main thread
// (Director::postToMainThread); they never wait for it.
#include <functional>
#include <mutex>
#include <string>

namespace engine {

class WebView;

class WebViewHandle {
public:
    // `view` is for telling views apart: off the main thread it must not be
    // touched.
    using ShouldStartLoading = std::function<bool(WebView* view, const std::string& url)>;
    using LoadEvent = std::function<void(WebView* view, const std::string& url)>;

    explicit WebViewHandle(int id) : _id(id) {}
    WebViewHandle(const WebViewHandle&) = delete;
    WebViewHandle& operator=(const WebViewHandle&) = delete;

    int id() const { return _id; }

    // --- the page side (any thread) ---------------------------------------
    // Whether a navigation to `url` (a link, a redirect, a page's first
    // address) may go on in the view. A live view without a callback lets
    // it; a view that is gone starts nothing.
    bool shouldStartLoading(const std::string& url);
    void didFinishLoading(const std::string& url);
    void didFailLoading(const std::string& url);

    // The view still exists (any thread).
    bool isAlive() const;
    // Events that reached a callback so far (any thread).
    int deliveredCount() const;

    // Clears the three callbacks once no other thread is inside one; from
    // then on events reach nobody. For the owner of the callbacks' captures
    // (a screen going away), which may outlive or predate the view's end.
    void detachCallbacks();

private:
    friend class WebView;

    // Main thread, from the view.
    void attach(WebView* view);
    void setShouldStartLoading(ShouldStartLoading callback);
    void setDidFinishLoading(LoadEvent callback);
    void setDidFailLoading(LoadEvent callback);
    // The view is being destroyed: detaches, and forgets the view.
    void viewGone();
    void release(bool forgetView);

    const int _id;
    // Recursive: a callback on the delivering thread may detach (a screen
    // that goes away inside its own event) without locking itself out.
    mutable std::recursive_mutex _mutex;
    WebView* _view = nullptr;
    int _delivered = 0;
    ShouldStartLoading _shouldStart;
    LoadEvent _didFinish;
    LoadEvent _didFail;
};

}  // namespace engine

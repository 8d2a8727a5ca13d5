/*
 * Plays the browser behind a web view: the backend calls record the newest view and address under
 * a mutex, and act() turns that record into one random page event. The event reaches the view as a
 * finished load, a failed load or a followed link, on the calling thread or on a short-lived one.
 * The choices are drawn from the caller's generator, so one seed repeats them.
 */
#include "tests/monkey/PageSide.h"

#include <thread>

#include "platform/engine/ui/WebViewHandle.h"

using engine::WebViewHandle;

void PageSide::viewCreated(const std::shared_ptr<WebViewHandle>& view) {
    std::lock_guard<std::mutex> lock(_mutex);
    _view = view;
    _url.clear();
}

void PageSide::viewDestroyed(int viewId) {
    std::lock_guard<std::mutex> lock(_mutex);
    // A notice for an older view leaves the newer one in place.
    if (_view && _view->id() == viewId) _view.reset();
}

void PageSide::load(const std::shared_ptr<WebViewHandle>& view, const std::string& url, bool reload) {
    std::lock_guard<std::mutex> lock(_mutex);
    _view = view;
    // A reload keeps the address of the last plain load.
    if (!reload) _url = url;
}

bool PageSide::hasView() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _view && _view->isAlive();
}

std::string PageSide::act(std::mt19937& random) {
    std::shared_ptr<WebViewHandle> view;
    std::string url;
    {
        // Copies are taken and the lock released before the event runs: an event that led back
        // into load() or viewDestroyed() would otherwise lock the same mutex twice.
        std::lock_guard<std::mutex> lock(_mutex);
        view = _view;
        url = _url;
    }
    if (!view) return "";
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    const bool fromBrowserThread = std::uniform_int_distribution<int>(0, 1)(random) == 1;
    std::string what;
    std::function<void()> event;
    // Of the ten kinds, 0 to 3 finish a load, 4 fails it and 5 to 9 follow a link.
    if (kind < 4) {
        what = "page loaded";
        event = [view, url] { view->didFinishLoading(url); };
    } else if (kind < 5) {
        what = "page failed";
        event = [view, url] { view->didFailLoading(url); };
    } else {
        static const char* const links[] = {"https://apps.example.org/app/kite", "market://details?id=org.example.kite",
                                            "https://apps.example.org/x?to=" LK_MONKEY_CLOSE_MARKER,
                                            "javascript:alert(1)", "intent://scan/#Intent;end"};
        const std::string link = links[std::uniform_int_distribution<int>(0, 4)(random)];
        what = "link " + link;
        event = [view, link] {
            if (view->shouldStartLoading(link)) view->didFinishLoading(link);
        };
    }
    // The browser thread is joined at once: its event is as good as any other
    // thread's, and the run stays the same from one seed.
    if (fromBrowserThread) std::thread(event).join();
    else event();
    return what + (fromBrowserThread ? " (browser thread)" : "");
}

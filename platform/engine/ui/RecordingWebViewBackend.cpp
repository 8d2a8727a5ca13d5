/*
 * Logs web view creations and loads in memory, performing no loading itself, so they can be
 * queried afterwards. One mutex guards the three lists, and the list getters return copies, so
 * callers can read results while other threads record. Destroying a view removes only its id from
 * the live list; its handle stays held until clear() or the end of this object.
 */
#include "platform/engine/ui/RecordingWebViewBackend.h"

#include <algorithm>

#include "platform/engine/ui/WebViewHandle.h"

namespace engine {

void RecordingWebViewBackend::viewCreated(const std::shared_ptr<WebViewHandle>& view) {
    std::lock_guard<std::mutex> lock(_mutex);
    _views.push_back(view);
    _alive.push_back(view->id());
}

void RecordingWebViewBackend::viewDestroyed(int viewId) {
    std::lock_guard<std::mutex> lock(_mutex);
    _alive.erase(std::remove(_alive.begin(), _alive.end(), viewId), _alive.end());
}

void RecordingWebViewBackend::load(const std::shared_ptr<WebViewHandle>& view, const std::string& url, bool reload) {
    std::lock_guard<std::mutex> lock(_mutex);
    _loads.push_back({view->id(), url, reload});
}

std::vector<RecordingWebViewBackend::Load> RecordingWebViewBackend::loads() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _loads;
}

std::vector<std::string> RecordingWebViewBackend::loadedUrls() const {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<std::string> urls;
    for (const Load& load : _loads) urls.push_back(load.url);
    return urls;
}

std::vector<std::shared_ptr<WebViewHandle>> RecordingWebViewBackend::views() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _views;
}

std::shared_ptr<WebViewHandle> RecordingWebViewBackend::latest() const {
    std::lock_guard<std::mutex> lock(_mutex);
    // May be a view already destroyed, since viewDestroyed leaves _views alone.
    return _views.empty() ? nullptr : _views.back();
}

size_t RecordingWebViewBackend::aliveCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _alive.size();
}

void RecordingWebViewBackend::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _views.clear();
    // Views still open drop out of aliveCount() too; destroying one later finds no id to remove.
    _alive.clear();
    _loads.clear();
}

}  // namespace engine

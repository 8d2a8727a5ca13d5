#pragma once
// Keeps every web view made and every load asked of them, in order, and the
// handles through which a test or the host plays the page's side.
// Thread-safe, so a browser thread of a test may look too.
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/ui/WebViewBackend.h"

namespace engine {

class RecordingWebViewBackend : public WebViewBackend {
public:
    struct Load {
        int view;
        std::string url;
        bool reload;
    };

    void viewCreated(const std::shared_ptr<WebViewHandle>& view) override;
    void viewDestroyed(int viewId) override;
    void load(const std::shared_ptr<WebViewHandle>& view, const std::string& url, bool reload) override;

    std::vector<Load> loads() const;
    std::vector<std::string> loadedUrls() const;
    // Every view made, oldest first; the newest, or null.
    std::vector<std::shared_ptr<WebViewHandle>> views() const;
    std::shared_ptr<WebViewHandle> latest() const;
    size_t aliveCount() const;
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::shared_ptr<WebViewHandle>> _views;
    std::vector<int> _alive;
    std::vector<Load> _loads;
};

}  // namespace engine

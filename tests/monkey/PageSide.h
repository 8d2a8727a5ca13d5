#pragma once
// The browser component behind the more-apps page's web view, played by the
// monkey: it keeps the newest live view and the address last asked of it,
// and at the monkey's word the page finishes or fails loading, or a child
// follows a link on it (another app's page, the page's close link, an
// address of a kind the page must refuse), from the main thread or from a
// browser thread of its own.
#include <memory>
#include <mutex>
#include <random>
#include <string>

#include "platform/engine/ui/WebViewBackend.h"

class PageSide : public engine::WebViewBackend {
public:
    void viewCreated(const std::shared_ptr<engine::WebViewHandle>& view) override;
    void viewDestroyed(int viewId) override;
    void load(const std::shared_ptr<engine::WebViewHandle>& view, const std::string& url, bool reload) override;

    bool hasView() const;
    // One random page event; answers what it did, for the input log.
    std::string act(std::mt19937& random);

private:
    mutable std::mutex _mutex;
    std::shared_ptr<engine::WebViewHandle> _view;
    std::string _url;
};

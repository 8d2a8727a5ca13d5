/*
 * Holds the one backend of the process in a function-local static, made on first use; replacing it
 * leaves existing views on the backend they took when constructed.
 */
#include "platform/engine/ui/WebViewBackend.h"

#include "platform/engine/ui/RecordingWebViewBackend.h"

namespace engine {

namespace {

std::shared_ptr<WebViewBackend>& installed() {
    static std::shared_ptr<WebViewBackend> backend = std::make_shared<RecordingWebViewBackend>();
    return backend;
}

}  // namespace

std::shared_ptr<WebViewBackend> WebViewBackend::current() { return installed(); }

void WebViewBackend::setCurrent(std::shared_ptr<WebViewBackend> backend) {
    installed() = backend ? std::move(backend) : std::make_shared<RecordingWebViewBackend>();
}

}  // namespace engine

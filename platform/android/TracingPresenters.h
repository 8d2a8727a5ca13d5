#pragma once
// The open-URL and message-box presenters that trace what they are asked
// ("url", "messagebox") and hand it on to the ones installed before them.
#include <memory>
#include <string>

#include "platform/engine/app/MessageBox.h"
#include "platform/engine/app/UrlOpener.h"

namespace engine {

class TracingUrlOpener : public UrlOpener {
public:
    explicit TracingUrlOpener(std::shared_ptr<UrlOpener> next) : _next(std::move(next)) {}
    bool openURL(const std::string& url) override;

private:
    std::shared_ptr<UrlOpener> _next;
};

class TracingMessageBox : public MessageBoxPresenter {
public:
    explicit TracingMessageBox(std::shared_ptr<MessageBoxPresenter> next) : _next(std::move(next)) {}
    void show(const std::string& message, const std::string& title) override;

private:
    std::shared_ptr<MessageBoxPresenter> _next;
};

}  // namespace engine

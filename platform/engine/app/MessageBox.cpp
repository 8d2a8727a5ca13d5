/*
 * Routes message boxes to one process-wide presenter, which starts as a recording one and is never
 * left null by setCurrent. MessageBox can therefore call it without a check.
 */
#include "platform/engine/app/MessageBox.h"

#include "platform/engine/app/RecordingMessageBox.h"

namespace engine {

namespace {

// Returned by reference, so setCurrent replaces the very pointer that current and MessageBox read.
std::shared_ptr<MessageBoxPresenter>& installed() {
    static std::shared_ptr<MessageBoxPresenter> presenter = std::make_shared<RecordingMessageBox>();
    return presenter;
}

}  // namespace

std::shared_ptr<MessageBoxPresenter> MessageBoxPresenter::current() { return installed(); }

void MessageBoxPresenter::setCurrent(std::shared_ptr<MessageBoxPresenter> presenter) {
    installed() = presenter ? std::move(presenter) : std::make_shared<RecordingMessageBox>();
}

void MessageBox(const char* message, const char* title) {
    // Held for the call, so a presenter replaced meanwhile stays alive.
    std::shared_ptr<MessageBoxPresenter> presenter = installed();
    presenter->show(message ? message : "", title ? title : "");
}

}  // namespace engine

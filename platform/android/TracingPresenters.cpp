/*
 * Each request is traced first and then passed on; with no next presenter, openURL answers false
 * and show ends after the trace.
 */
#include "platform/android/TracingPresenters.h"

#include "platform/engine/base/Trace.h"

namespace engine {

bool TracingUrlOpener::openURL(const std::string& url) {
    Trace::url(url);
    return _next ? _next->openURL(url) : false;
}

void TracingMessageBox::show(const std::string& message, const std::string& title) {
    Trace::messageBox(message, title);
    if (_next) _next->show(message, title);
}

}  // namespace engine

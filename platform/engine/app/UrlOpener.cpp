/*
 * Holds the process-wide URL opener, a recording one until the host installs its own. Callers get
 * a shared pointer, so an opener in use survives being replaced.
 */
#include "platform/engine/app/UrlOpener.h"

#include "platform/engine/app/RecordingUrlOpener.h"

namespace engine {

namespace {

std::shared_ptr<UrlOpener>& installed() {
    static std::shared_ptr<UrlOpener> opener = std::make_shared<RecordingUrlOpener>();
    return opener;
}

}  // namespace

std::shared_ptr<UrlOpener> UrlOpener::current() { return installed(); }

void UrlOpener::setCurrent(std::shared_ptr<UrlOpener> opener) {
    installed() = opener ? std::move(opener) : std::make_shared<RecordingUrlOpener>();
}

}  // namespace engine

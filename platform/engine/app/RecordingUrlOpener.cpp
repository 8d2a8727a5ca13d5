/*
 * Records each address and reports it as accepted, repeated ones included.
 */
#include "platform/engine/app/RecordingUrlOpener.h"

namespace engine {

bool RecordingUrlOpener::openURL(const std::string& url) {
    _urls.push_back(url);
    return true;
}

}  // namespace engine

/*
 * Appends each message and title as copies, so the caller's strings need not outlive the call.
 */
#include "platform/engine/app/RecordingMessageBox.h"

namespace engine {

void RecordingMessageBox::show(const std::string& message, const std::string& title) {
    _shown.push_back({message, title});
}

}  // namespace engine

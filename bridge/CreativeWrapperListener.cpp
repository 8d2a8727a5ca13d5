#include "bridge/CreativeWrapperListener.h"

#include <cstdio>
#include <vector>

#include "platform/engine/app/MessageBox.h"
#include "platform/engine/scene/Director.h"
#include "services/TavioAudio.h"

using namespace engine;

namespace {

// The path is an argument of the format, never the format itself, so a "%"
// in a file name is shown as it is.
std::string formatMessage(const std::string& path) {
    int length = std::snprintf(nullptr, 0, "%s", path.c_str());
    if (length <= 0) return std::string();
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%s", path.c_str());
    return std::string(buffer.data(), static_cast<size_t>(length));
}

}  // namespace

void CreativeWrapperListener::onCopyFileToSDSuccess(std::string path) {
    MessageBox(formatMessage(path).c_str(), "Screenshot Captured");
}

void CreativeWrapperListener::onAppPaused() {
    Director::getInstance()->stopAnimation();
    TavioAudio::pauseAllEffects();
    if (TavioAudio::isBackgroundMusicPlaying()) TavioAudio::pauseBackgroundMusic();
}

void CreativeWrapperListener::onAppResumed() {
    Director::getInstance()->startAnimation();
    TavioAudio::resumeAllEffects();
    TavioAudio::resumeBackgroundMusic();
}

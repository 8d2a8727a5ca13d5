/*
 * Supplies the audio engine's fallback clock and sound reader as small functions. Both look up
 * their singleton at each call, so creating them touches neither the director nor the file
 * utilities.
 */
#include "platform/engine/audio/AudioDefaults.h"

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/scene/Director.h"

namespace engine {

std::function<double()> AudioDefaults::clock() {
    return [] { return Director::getInstance()->getTotalTime(); };
}

SoundReader AudioDefaults::reader() {
    return [](const std::string& path) -> std::optional<std::vector<uint8_t>> {
        FileUtils* files = FileUtils::getInstance();
        // Nullopt means the path did not resolve; a file that resolves but is empty still yields a
        // value.
        if (files->fullPathForFilename(path).empty()) return std::nullopt;
        return files->getDataFromFile(path);
    };
}

}  // namespace engine

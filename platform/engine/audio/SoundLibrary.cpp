/*
 * Turns a path into a timed clip by reading its bytes and probing them as Ogg Vorbis. load()
 * builds on open() and caches its successes only, so a failed path is tried again next time.
 */
#include "platform/engine/audio/SoundLibrary.h"

#include <memory>

#include "platform/engine/audio/OggProbe.h"
#include "platform/engine/base/Log.h"

namespace engine {

std::optional<SoundClip> SoundLibrary::open(const std::string& path) const {
    auto cached = _clips.find(path);
    if (cached != _clips.end()) return cached->second;
    std::optional<std::vector<uint8_t>> bytes;
    // Calling an empty std::function throws, so a missing reader counts as an unreadable file.
    if (!path.empty() && _reader) bytes = _reader(path);
    if (!bytes) {
        log("SimpleAudioEngine: cannot read sound %s", path.c_str());
        return std::nullopt;
    }
    std::optional<OggInfo> info = OggProbe::probe(*bytes);
    if (!info) {
        log("SimpleAudioEngine: %s is not a playable Ogg Vorbis file", path.c_str());
        return std::nullopt;
    }
    SoundClip clip;
    clip.path = path;
    clip.seconds = info->seconds;
    // The bytes are moved only after probing; copies of the clip share this one buffer.
    clip.bytes = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
    return clip;
}

std::optional<SoundClip> SoundLibrary::load(const std::string& path, bool* added) {
    if (added) *added = false;
    auto cached = _clips.find(path);
    if (cached != _clips.end()) return cached->second;
    std::optional<SoundClip> clip = open(path);
    if (!clip) return std::nullopt;
    // Stores a copy, since the clip is also returned.
    _clips.emplace(path, *clip);
    if (added) *added = true;
    return clip;
}

bool SoundLibrary::unload(const std::string& path) { return _clips.erase(path) != 0; }

}  // namespace engine

#pragma once
// The sounds the audio engine has read and timed, by path. Playing an effect
// loads it here once; unloading forgets it.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/audio/AudioBackend.h"

namespace engine {

// Reads a sound's bytes by the path the engine was given; nothing when the
// file cannot be read.
using SoundReader = std::function<std::optional<std::vector<uint8_t>>(const std::string&)>;

class SoundLibrary {
public:
    explicit SoundLibrary(SoundReader reader) : _reader(std::move(reader)) {}

    // A cached clip, or the file read and probed now without caching it.
    // Nothing when it cannot be read or is not a playable Ogg Vorbis file.
    std::optional<SoundClip> open(const std::string& path) const;
    // Like open, but keeps the clip; `added` tells whether it was new.
    std::optional<SoundClip> load(const std::string& path, bool* added = nullptr);
    bool unload(const std::string& path);

private:
    SoundReader _reader;
    std::map<std::string, SoundClip> _clips;
};

}  // namespace engine

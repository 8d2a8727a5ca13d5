#pragma once
// Opens Ogg Vorbis data with libvorbisfile to learn whether it is playable
// and how long it plays. The data stays with the caller.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct OggInfo {
    double seconds = 0.0;  // true length of the stream
    int channels = 0;
    long sampleRate = 0;
};

class OggProbe {
public:
    // Nothing when the bytes are not a valid Ogg Vorbis stream.
    static std::optional<OggInfo> probe(const std::vector<uint8_t>& bytes);
};

}  // namespace engine

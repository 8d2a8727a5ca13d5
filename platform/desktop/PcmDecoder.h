#pragma once
// Ogg Vorbis bytes decoded whole with libvorbisfile into a PcmBuffer at the
// mixer's rate (other rates are resampled linearly; streams of more than two
// channels keep their first two).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/PcmBuffer.h"

namespace desktop {

class PcmDecoder {
public:
    // Null, with one log line naming `what`, when the bytes cannot be decoded.
    static PcmPtr decode(const std::vector<uint8_t>& bytes, int sampleRate, const std::string& what);

    // Interleaved samples of `channels` channels taken from `fromRate` to
    // `toRate` by linear interpolation.
    static std::vector<float> resample(const std::vector<float>& samples, int channels, long fromRate,
                                       long toRate);
};

}  // namespace desktop

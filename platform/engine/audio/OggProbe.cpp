#include "platform/engine/audio/OggProbe.h"

#include <cmath>

#include "platform/engine/audio/OggMemorySource.h"

namespace engine {

std::optional<OggInfo> OggProbe::probe(const std::vector<uint8_t>& bytes) {
    OggMemorySource source(bytes);
    if (!source.open()) return std::nullopt;
    double seconds = ov_time_total(source.file(), -1);
    const vorbis_info* info = ov_info(source.file(), -1);
    // A stream without a known end or format cannot be timed, so it is not
    // played rather than played forever.
    if (!info || seconds < 0.0 || !std::isfinite(seconds)) return std::nullopt;
    return OggInfo{seconds, info->channels, info->rate};
}

}  // namespace engine

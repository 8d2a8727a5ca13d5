#include "platform/engine/audio/OggProbe.h"

#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// libvorbisfile reads through these callbacks so that data from any source
// (asset archive, plain file) is probed the same way.
struct MemoryCursor {
    const std::vector<uint8_t>* bytes;
    size_t pos;
};

size_t readCb(void* dst, size_t size, size_t count, void* source) {
    auto* cur = static_cast<MemoryCursor*>(source);
    if (size == 0) return 0;
    size_t left = cur->bytes->size() - cur->pos;
    size_t n = std::min(count, left / size);
    if (n > 0) std::memcpy(dst, cur->bytes->data() + cur->pos, n * size);
    cur->pos += n * size;
    return n;
}

int seekCb(void* source, ogg_int64_t offset, int whence) {
    auto* cur = static_cast<MemoryCursor*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(cur->pos);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(cur->bytes->size());
    ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(cur->bytes->size())) return -1;
    cur->pos = static_cast<size_t>(target);
    return 0;
}

long tellCb(void* source) {
    return static_cast<long>(static_cast<MemoryCursor*>(source)->pos);
}

}  // namespace

std::optional<OggInfo> OggProbe::probe(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    MemoryCursor cursor{&bytes, 0};
    ov_callbacks callbacks{readCb, seekCb, nullptr, tellCb};
    OggVorbis_File file;
    if (ov_open_callbacks(&cursor, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
    std::optional<OggInfo> result;
    double seconds = ov_time_total(&file, -1);
    const vorbis_info* info = ov_info(&file, -1);
    // A stream without a known end or format cannot be timed, so it is not
    // played rather than played forever.
    if (info && seconds >= 0.0 && std::isfinite(seconds)) {
        result = OggInfo{seconds, info->channels, info->rate};
    }
    ov_clear(&file);
    return result;
}

}  // namespace engine

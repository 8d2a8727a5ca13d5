/*
 * Lets vorbisfile decode an Ogg stream held in memory by giving it callbacks over a byte buffer.
 * The callbacks share _pos, which stays between 0 and the buffer size. The library keeps the
 * object's address, so it must not move while open.
 */
#include "platform/engine/audio/OggMemorySource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {

OggMemorySource::~OggMemorySource() {
    if (_open) ov_clear(&_file);
}

bool OggMemorySource::open() {
    if (_open || _bytes->empty()) return _open;
    _pos = 0;
    // The null entry is the close callback: ov_clear then leaves the bytes to this object.
    ov_callbacks callbacks{read, seek, nullptr, tell};
    _open = ov_open_callbacks(this, &_file, nullptr, 0, callbacks) == 0;
    return _open;
}

size_t OggMemorySource::read(void* dst, size_t size, size_t count, void* source) {
    auto* self = static_cast<OggMemorySource*>(source);
    if (size == 0) return 0;
    size_t left = self->_bytes->size() - self->_pos;
    // Only whole items are copied: with 10 bytes left, size 4 and count 5, n is 2 and _pos moves
    // by 8.
    size_t n = std::min(count, left / size);
    if (n > 0) std::memcpy(dst, self->_bytes->data() + self->_pos, n * size);
    self->_pos += n * size;
    return n;
}

int OggMemorySource::seek(void* source, ogg_int64_t offset, int whence) {
    auto* self = static_cast<OggMemorySource*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(self->_pos);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(self->_bytes->size());
    ogg_int64_t target = base + offset;
    // The end itself is a valid target, and a refused seek leaves _pos unchanged.
    if (target < 0 || target > static_cast<ogg_int64_t>(self->_bytes->size())) return -1;
    self->_pos = static_cast<size_t>(target);
    return 0;
}

long OggMemorySource::tell(void* source) { return static_cast<long>(static_cast<OggMemorySource*>(source)->_pos); }

}  // namespace engine

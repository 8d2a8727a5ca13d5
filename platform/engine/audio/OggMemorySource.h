#pragma once
// Ogg Vorbis data held in memory, opened with libvorbisfile through its
// callbacks, so that data from any source (asset archive, plain file) is
// read the same way. The bytes stay with the caller and must outlive the
// open file.
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class OggMemorySource {
public:
    explicit OggMemorySource(const std::vector<uint8_t>& bytes) : _bytes(&bytes) {}
    ~OggMemorySource();
    OggMemorySource(const OggMemorySource&) = delete;
    OggMemorySource& operator=(const OggMemorySource&) = delete;

    // False when the bytes are not an Ogg Vorbis stream.
    bool open();
    // The open file (after a successful open()).
    OggVorbis_File* file() { return &_file; }

private:
    static size_t read(void* dst, size_t size, size_t count, void* source);
    static int seek(void* source, ogg_int64_t offset, int whence);
    static long tell(void* source);

    const std::vector<uint8_t>* _bytes;
    size_t _pos = 0;
    bool _open = false;
    OggVorbis_File _file;
};

}  // namespace engine

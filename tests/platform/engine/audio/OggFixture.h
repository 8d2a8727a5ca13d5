#pragma once
// Test fixtures for sound: real Ogg Vorbis files of a chosen length, made
// with libvorbisenc, in a fresh temporary folder of the test's own.
#include <cstdint>
#include <string>
#include <vector>

namespace lktest {

// A quiet tone of `seconds` at 8 kHz mono, encoded in memory.
std::vector<uint8_t> makeOgg(double seconds);
// The same with another pitch, channel count (the second channel an octave
// up) or sample rate.
std::vector<uint8_t> makeOgg(double seconds, double frequency, int channels = 1, long rate = 8000);

class TempDir {
public:
    TempDir();  // under env LK_TEST_TMP, else /tmp
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return _path; }  // ends with '/'
    // Writes the bytes at path() + relative, creating folders on the way;
    // answers the full path.
    std::string write(const std::string& relative, const std::vector<uint8_t>& bytes) const;
    std::string writeText(const std::string& relative, const std::string& text) const;
    std::string writeOgg(const std::string& relative, double seconds) const;

private:
    std::string _path;
};

}  // namespace lktest

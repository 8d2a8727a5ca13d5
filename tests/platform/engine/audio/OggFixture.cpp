/*
 * Encodes sine tones to Ogg Vorbis in memory and writes test files below a temporary folder that
 * is removed with its owner. Samples pass through the Vorbis analysis state into blocks, then
 * packets, then Ogg pages, whose bytes are appended to one vector. The headers have to go in
 * before any sound, and the end of the stream has to be signalled before the last pages are
 * flushed.
 */
#include "tests/platform/engine/audio/OggFixture.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace lktest {

namespace {


// Header and body are separate buffers owned by the stream and are overwritten by later calls on
// it, so both are copied at once.
void appendPage(const ogg_page& page, std::vector<uint8_t>& out) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Moves on whatever the encoder has ready. A page comes out here when libogg considers it full
// enough; the rest waits in the stream for a later call or the final flush.
void drainPackets(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream,
                  std::vector<uint8_t>& out) {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            ogg_page page;
            while (ogg_stream_pageout(&stream, &page)) appendPage(page, out);
        }
    }
}

}  // namespace

std::vector<uint8_t> makeOgg(double seconds) { return makeOgg(seconds, 440.0); }

std::vector<uint8_t> makeOgg(double seconds, double frequency, int channels, long rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.1f) != 0) throw std::runtime_error("vorbisenc");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);

    std::vector<uint8_t> out;
    ogg_packet header, commentPacket, codebook;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebook);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebook);
    // Flushing forces the headers out even though they do not fill a page, so that the sound data
    // starts on a page of its own as Vorbis in Ogg requires.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) appendPage(page, out);

    // For 1.5 s at 8000 Hz this is 12000 samples: eleven chunks of 1024 and a last one of 736.
    long total = std::lround(seconds * rate);
    const long chunk = 1024;
    for (long done = 0; done < total; done += chunk) {
        long n = std::min(chunk, total - done);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        for (int c = 0; c < channels; ++c) {
            const double f = frequency * (c + 1);
            // The phase comes from the position in the whole tone, done + i, so there is no jump
            // where two chunks meet.
            for (long i = 0; i < n; ++i) buffer[c][i] = 0.2f * std::sin(2.0 * M_PI * f * double(done + i) / rate);
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drainPackets(dsp, block, stream, out);
    }
    // Zero samples tells the encoder that the stream ends. It then releases the blocks it held
    // back and marks the last packet, so a second drain is needed.
    vorbis_analysis_wrote(&dsp, 0);
    drainPackets(dsp, block, stream, out);
    while (ogg_stream_flush(&stream, &page)) appendPage(page, out);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

TempDir::TempDir() {
    const char* base = std::getenv("LK_TEST_TMP");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/lk-sound-XXXXXX";
    std::filesystem::create_directories(std::filesystem::path(pattern).parent_path());
    // mkdtemp replaces the X characters in place, so it needs a writable copy with its own
    // terminator.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp");
    _path = std::string(buf.data()) + "/";
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing a filesystem error, which
    // must not leave a destructor.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

std::string TempDir::write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    std::filesystem::path full = _path + relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream file(full, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return full.string();
}

std::string TempDir::writeText(const std::string& relative, const std::string& text) const {
    return write(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string TempDir::writeOgg(const std::string& relative, double seconds) const {
    return write(relative, makeOgg(seconds));
}

}  // namespace lktest

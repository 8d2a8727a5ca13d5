/*
 * Decodes a whole Ogg Vorbis stream held in memory into interleaved samples at the rate the caller
 * asks for. decode() opens the bytes, takes channel count and rate from the stream's info, reads
 * block by block until the end, and calls resample() only when the two rates differ. Neither
 * method keeps state between calls.
 */
#include "platform/desktop/PcmDecoder.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/audio/OggMemorySource.h"
#include "platform/engine/base/Log.h"

namespace desktop {

PcmPtr PcmDecoder::decode(const std::vector<uint8_t>& bytes, int sampleRate, const std::string& what) {
    engine::OggMemorySource source(bytes);
    if (sampleRate <= 0 || !source.open()) {
        engine::log("Speaker: %s is not an Ogg Vorbis stream; not played", what.c_str());
        return nullptr;
    }
    const vorbis_info* info = ov_info(source.file(), -1);
    if (!info || info->channels < 1 || info->rate <= 0) {
        engine::log("Speaker: %s has no usable format; not played", what.c_str());
        return nullptr;
    }
    const int channels = std::min(info->channels, 2);
    std::vector<float> samples;
    const ogg_int64_t total = ov_pcm_total(source.file(), -1);
    // The total only sizes the reservation; libvorbisfile answers a negative value when it cannot
    // tell, and the vector then grows in the loop.
    if (total > 0) samples.reserve(static_cast<size_t>(total) * channels);
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(source.file(), &pcm, 4096, &section);
        // OV_HOLE is itself negative, so this test has to come before the one that ends decoding.
        if (n == OV_HOLE) continue;  // a gap in the data: carry on after it
        if (n < 0) {
            engine::log("Speaker: %s is damaged after %zu frames; playing what came before", what.c_str(),
                        samples.size() / channels);
            break;
        }
        if (n == 0) break;
        // libvorbisfile gives one array per channel, so the inner loop interleaves them; decoded
        // floats can exceed full scale, hence the clamp.
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) samples.push_back(std::clamp(pcm[c][i], -1.f, 1.f));
    }
    if (info->rate != sampleRate) samples = resample(samples, channels, info->rate, sampleRate);
    return std::make_shared<const PcmBuffer>(std::move(samples), channels);
}

std::vector<float> PcmDecoder::resample(const std::vector<float>& samples, int channels, long fromRate,
                                        long toRate) {
    const size_t inFrames = samples.size() / static_cast<size_t>(channels);
    if (inFrames == 0 || fromRate <= 0 || toRate <= 0) return {};
    // 1000 frames at 22050 Hz become 2000 at 44100 Hz, with a step of 0.5.
    const size_t outFrames = static_cast<size_t>(std::llround(double(inFrames) * toRate / fromRate));
    std::vector<float> out(outFrames * channels);
    const double step = double(fromRate) / double(toRate);
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = i * step;
        const size_t f0 = std::min(static_cast<size_t>(at), inFrames - 1);
        // Past the last input frame the sample is held: in that example output 1999 sits at 999.5,
        // so f0 and f1 are both 999.
        const size_t f1 = std::min(f0 + 1, inFrames - 1);
        const float w = static_cast<float>(at - double(f0));
        for (int c = 0; c < channels; ++c) {
            const float a = samples[f0 * channels + c], b = samples[f1 * channels + c];
            out[i * channels + c] = a + (b - a) * w;
        }
    }
    return out;
}

}  // namespace desktop

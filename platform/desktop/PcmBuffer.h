#pragma once
// Decoded sound ready for mixing: float samples in [-1, 1], interleaved, one
// or two channels, at the mixer's rate. Immutable once made, so the main
// thread and the mixing thread can share one without locks.
#include <cstddef>
#include <memory>
#include <vector>

namespace desktop {

class PcmBuffer {
public:
    // `channels` is 1 or 2; a trailing partial frame is dropped.
    PcmBuffer(std::vector<float> samples, int channels)
        : _channels(channels == 2 ? 2 : 1), _samples(std::move(samples)) {
        _samples.resize(_samples.size() - _samples.size() % static_cast<size_t>(_channels));
    }

    int channels() const { return _channels; }
    size_t frames() const { return _samples.size() / static_cast<size_t>(_channels); }
    const float* data() const { return _samples.data(); }
    // Sample `channel` of `frame` (no range check).
    float at(size_t frame, int channel) const { return _samples[frame * _channels + channel]; }

private:
    int _channels;
    std::vector<float> _samples;
};

using PcmPtr = std::shared_ptr<const PcmBuffer>;

}  // namespace desktop

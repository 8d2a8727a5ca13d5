#pragma once
// The audio output device on SDL2: stereo 32-bit floats at the mixer's rate
// (SDL converts for the hardware), its callback thread filling each buffer
// from the mixer.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/desktop/Mixer.h"

namespace desktop {

struct SdlAudioSettings {
    int bufferFrames = 1024;  // per callback: about 23 ms at 44.1 kHz
    std::string deviceName;   // empty: the system's default output
};

class SdlAudioDevice {
public:
    // An open device playing `mixer`, which must outlive it; null when no
    // device can be opened (`why` then tells SDL's reason).
    static std::unique_ptr<SdlAudioDevice> open(Mixer& mixer, const SdlAudioSettings& settings,
                                                std::string* why = nullptr);
    // Closes the device; no callback runs after this returns.
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int sampleRate() const { return _sampleRate; }
    int bufferFrames() const { return _bufferFrames; }

private:
    friend struct SdlAudioDeviceTestAccess;
    SdlAudioDevice(Mixer& mixer, uint32_t id, int sampleRate, int bufferFrames)
        : _mixer(mixer), _id(id), _sampleRate(sampleRate), _bufferFrames(bufferFrames) {}
    // SDL's callback: `len` bytes of interleaved stereo floats.
    static void fill(void* self, uint8_t* stream, int len);

    Mixer& _mixer;
    uint32_t _id;
    int _sampleRate;
    int _bufferFrames;
};

}  // namespace desktop

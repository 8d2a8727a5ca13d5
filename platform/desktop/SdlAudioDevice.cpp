#include "platform/desktop/SdlAudioDevice.h"

#include <SDL.h>

#include <cstring>

namespace desktop {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(Mixer& mixer, const SdlAudioSettings& settings,
                                                     std::string* why) {
    auto fail = [&](const char* step) {
        if (why) *why = std::string(step) + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("SDL audio");
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = mixer.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(settings.bufferFrames > 0 && settings.bufferFrames <= 16384
                                           ? settings.bufferFrames
                                           : 1024);
    // The object comes first so that the callback has it from its first call;
    // from here on its destructor undoes the subsystem start.
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer, 0, want.freq, want.samples));
    want.callback = &SdlAudioDevice::fill;
    want.userdata = device.get();
    SDL_AudioSpec have;
    const char* name = settings.deviceName.empty() ? nullptr : settings.deviceName.c_str();
    // No format changes allowed: SDL converts whatever the hardware wants.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(name, 0, &want, &have, 0);
    if (id == 0) return fail("audio device");
    device->_id = id;
    device->_bufferFrames = have.samples;
    SDL_PauseAudioDevice(id, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (_id != 0) SDL_CloseAudioDevice(_id);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::fill(void* self, uint8_t* stream, int len) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    const int frames = len / static_cast<int>(2 * sizeof(float));
    device->_mixer.mix(reinterpret_cast<float*>(stream), frames);
    // A partial frame at the end (never seen with this format) stays silent.
    const int used = frames * static_cast<int>(2 * sizeof(float));
    if (used < len) std::memset(stream + used, 0, static_cast<size_t>(len - used));
}

}  // namespace desktop

#pragma once
// Where the audio engine's decisions leave the process: a speaker on a real
// device, a recording in tests and in the headless runner. The engine has
// already decided every start, stop and end; a backend only carries them out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The sound the engine hands over: its path and the bytes read from it.
struct SoundClip {
    std::string path;
    double seconds = 0.0;
    std::shared_ptr<const std::vector<uint8_t>> bytes;
};

struct EffectParams {
    bool loop = false;
    float pitch = 1.f;
    float pan = 0.f;
    float gain = 1.f;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // `at` is the engine time in seconds at which the change happens.
    virtual void musicStarted(const SoundClip& clip, bool loop, double at) = 0;
    virtual void musicStopped(double at) = 0;
    virtual void musicPaused(double at) = 0;
    virtual void musicResumed(double at) = 0;
    virtual void musicEnded(double at) = 0;  // a non-looping piece ran out
    virtual void musicVolumeChanged(float volume, double at) = 0;

    virtual void effectStarted(unsigned id, const SoundClip& clip, const EffectParams& params,
                               double at) = 0;
    virtual void effectStopped(unsigned id, double at) = 0;
    virtual void effectPaused(unsigned id, double at) = 0;
    virtual void effectResumed(unsigned id, double at) = 0;
    virtual void effectEnded(unsigned id, double at) = 0;  // ran out on its own

    virtual void effectPreloaded(const SoundClip& clip, double at) = 0;
    virtual void effectUnloaded(const std::string& path, double at) = 0;

    virtual void engineEnded(double at) = 0;
};

}  // namespace engine

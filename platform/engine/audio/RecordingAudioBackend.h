#pragma once
// Backend that keeps every change it is given, in order, for tests and the
// headless runner.
#include <string>
#include <vector>

#include "platform/engine/audio/AudioBackend.h"

namespace engine {

enum class AudioEvent {
    MusicStart,
    MusicStop,
    MusicPause,
    MusicResume,
    MusicEnd,
    MusicVolume,
    EffectStart,
    EffectStop,
    EffectPause,
    EffectResume,
    EffectEnd,
    Preload,
    Unload,
    End,
};

struct AudioRecord {
    AudioEvent event;
    double at = 0.0;
    unsigned id = 0;      // effects only
    std::string path;     // starts, preloads and unloads
    EffectParams params;  // effect starts (loop also for music starts)
    float volume = 0.f;   // music volume changes
};

class RecordingAudioBackend : public AudioBackend {
public:
    void musicStarted(const SoundClip& clip, bool loop, double at) override;
    void musicStopped(double at) override;
    void musicPaused(double at) override;
    void musicResumed(double at) override;
    void musicEnded(double at) override;
    void musicVolumeChanged(float volume, double at) override;
    void effectStarted(unsigned id, const SoundClip& clip, const EffectParams& params,
                       double at) override;
    void effectStopped(unsigned id, double at) override;
    void effectPaused(unsigned id, double at) override;
    void effectResumed(unsigned id, double at) override;
    void effectEnded(unsigned id, double at) override;
    void effectPreloaded(const SoundClip& clip, double at) override;
    void effectUnloaded(const std::string& path, double at) override;
    void engineEnded(double at) override;

    const std::vector<AudioRecord>& records() const { return _records; }
    std::vector<AudioRecord> recordsOf(AudioEvent event) const;
    size_t count(AudioEvent event) const;
    // Paths of the effect starts, in order.
    std::vector<std::string> startedEffectPaths() const;
    void clear() { _records.clear(); }

private:
    void add(AudioRecord record) { _records.push_back(std::move(record)); }
    std::vector<AudioRecord> _records;
};

}  // namespace engine

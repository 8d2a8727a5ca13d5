#pragma once
// The audio engine's backend on a real speaker: every start, stop, pause and
// volume change the engine decides is carried out by the software mixer on
// an SDL audio device. Sounds are decoded once on the main thread (effects
// kept until the engine unloads them, the music piece while it is the
// current one) and shared with the mixing thread. Main thread only.
//
// Where there is no audio device (a server, CI), the factory below says so
// once in the log and answers a recording backend instead.
#include <map>
#include <memory>
#include <string>

#include "platform/desktop/Mixer.h"
#include "platform/desktop/SdlAudioDevice.h"
#include "platform/engine/audio/AudioBackend.h"

namespace desktop {

struct SpeakerSettings {
    MixerSettings mixer;
    SdlAudioSettings device;
};

class SpeakerAudioBackend : public engine::AudioBackend {
public:
    // A backend on the default output; null (with SDL's reason in `why`)
    // when no device opens.
    static std::shared_ptr<SpeakerAudioBackend> open(const SpeakerSettings& settings = {},
                                                     std::string* why = nullptr);
    ~SpeakerAudioBackend() override;

    void musicStarted(const engine::SoundClip& clip, bool loop, double at) override;
    void musicStopped(double at) override;
    void musicPaused(double at) override;
    void musicResumed(double at) override;
    void musicEnded(double at) override;
    void musicVolumeChanged(float volume, double at) override;
    void effectStarted(unsigned id, const engine::SoundClip& clip, const engine::EffectParams& params,
                       double at) override;
    void effectStopped(unsigned id, double at) override;
    void effectPaused(unsigned id, double at) override;
    void effectResumed(unsigned id, double at) override;
    void effectEnded(unsigned id, double at) override;
    void effectPreloaded(const engine::SoundClip& clip, double at) override;
    void effectUnloaded(const std::string& path, double at) override;
    void engineEnded(double at) override;

    // Frees the decoded sounds the device has finished with. Every call above
    // does this too; the frame loop may call it once a frame.
    void collect();

private:
    friend struct SpeakerAudioBackendTestAccess;
    // Without a device: the mixer is driven by whoever calls mix() (tests).
    explicit SpeakerAudioBackend(const MixerSettings& settings);

    PcmPtr decoded(const engine::SoundClip& clip);
    PcmPtr effectPcm(const engine::SoundClip& clip);
    void refused(const char* what, const std::string& path);

    Mixer _mixer;
    std::unique_ptr<SdlAudioDevice> _device;  // closed before the mixer goes
    std::map<std::string, PcmPtr> _effects;   // by path, until unloaded
    std::string _musicPath;
    PcmPtr _music;
};

// The speaker where a device opens, else (logged once per process) a
// recording backend.
std::shared_ptr<engine::AudioBackend> makeSpeakerOrRecordingBackend(const SpeakerSettings& settings = {});

}  // namespace desktop

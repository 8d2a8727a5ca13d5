#pragma once
// An audio backend that traces what it is given ("effect" and "music" with
// the file and the action) and hands everything on to another backend (the
// recording one, later a speaker).
#include <map>
#include <memory>
#include <string>

#include "platform/engine/audio/AudioBackend.h"

namespace engine {

class TracingAudioBackend : public AudioBackend {
public:
    explicit TracingAudioBackend(std::shared_ptr<AudioBackend> next);

    void musicStarted(const SoundClip& clip, bool loop, double at) override;
    void musicStopped(double at) override;
    void musicPaused(double at) override;
    void musicResumed(double at) override;
    void musicEnded(double at) override;
    void musicVolumeChanged(float volume, double at) override;
    void effectStarted(unsigned id, const SoundClip& clip, const EffectParams& params, double at) override;
    void effectStopped(unsigned id, double at) override;
    void effectPaused(unsigned id, double at) override;
    void effectResumed(unsigned id, double at) override;
    void effectEnded(unsigned id, double at) override;
    void effectPreloaded(const SoundClip& clip, double at) override;
    void effectUnloaded(const std::string& path, double at) override;
    void engineEnded(double at) override;

    const std::shared_ptr<AudioBackend>& next() const { return _next; }

private:
    // The engine names a playing effect by its id only; the file is kept
    // from its start until it stops or ends.
    std::string effectFile(unsigned id) const;
    void effect(unsigned id, const char* action, bool over);

    std::shared_ptr<AudioBackend> _next;
    std::map<unsigned, std::string> _effects;
    std::string _music;
};

}  // namespace engine

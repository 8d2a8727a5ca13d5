#pragma once
// The monkey's recording audio backend: it keeps what is playing now (each
// effect and the music with the frame it started on) rather than every
// change, so that hours of play stay small.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/audio/AudioBackend.h"

class SoundLedger : public engine::AudioBackend {
public:
    struct Playing {
        std::string path;
        uint64_t frame = 0;  // the frame it started (or resumed, for music) on
    };

    // The frame the next changes belong to (the driver's frame counter).
    void setFrame(uint64_t frame) { _frame = frame; }

    // Effects started before `frame` and not stopped or ended since.
    std::vector<Playing> effectsStartedBefore(uint64_t frame) const;
    // The music, when playing or paused and started before `frame`.
    bool musicStartedBefore(uint64_t frame, Playing& music) const;
    size_t effectsPlaying() const { return _effects.size(); }
    uint64_t effectStarts() const { return _effectStarts; }
    uint64_t musicStarts() const { return _musicStarts; }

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

private:
    uint64_t _frame = 0;
    std::map<unsigned, Playing> _effects;
    bool _musicOn = false;  // playing or paused
    Playing _music;
    uint64_t _effectStarts = 0;
    uint64_t _musicStarts = 0;
};

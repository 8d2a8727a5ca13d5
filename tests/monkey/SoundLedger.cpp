/*
 * Keeps a record of what is playing, built from the sound callbacks. Each start is stamped with
 * _frame, a stop or an end removes the entry, and the two queries answer what began before a given
 * frame and is still on record. Pauses change nothing, so a paused sound still counts as playing.
 */
#include "tests/monkey/SoundLedger.h"

using engine::EffectParams;
using engine::SoundClip;

std::vector<SoundLedger::Playing> SoundLedger::effectsStartedBefore(uint64_t frame) const {
    std::vector<Playing> out;
    // Strictly earlier: asked for frame 10, a sound from frame 9 is returned and one from frame 10
    // is not.
    for (const auto& [id, playing] : _effects)
        if (playing.frame < frame) out.push_back(playing);
    return out;
}

bool SoundLedger::musicStartedBefore(uint64_t frame, Playing& music) const {
    // On false the caller's music is left untouched.
    if (!_musicOn || _music.frame >= frame) return false;
    music = _music;
    return true;
}

void SoundLedger::musicStarted(const SoundClip& clip, bool, double) {
    _musicOn = true;
    _music = {clip.path, _frame};
    ++_musicStarts;
}
void SoundLedger::musicStopped(double) { _musicOn = false; }
void SoundLedger::musicPaused(double) {}
void SoundLedger::musicResumed(double) {}
void SoundLedger::musicEnded(double) { _musicOn = false; }
void SoundLedger::musicVolumeChanged(float, double) {}
void SoundLedger::effectStarted(unsigned id, const SoundClip& clip, const EffectParams&, double) {
    _effects[id] = {clip.path, _frame};
    ++_effectStarts;
}
void SoundLedger::effectStopped(unsigned id, double) { _effects.erase(id); }
void SoundLedger::effectPaused(unsigned, double) {}
void SoundLedger::effectResumed(unsigned, double) {}
void SoundLedger::effectEnded(unsigned id, double) { _effects.erase(id); }
void SoundLedger::effectPreloaded(const SoundClip&, double) {}
void SoundLedger::effectUnloaded(const std::string&, double) {}
// Empties the record but keeps the start counters.
void SoundLedger::engineEnded(double) {
    _effects.clear();
    _musicOn = false;
}

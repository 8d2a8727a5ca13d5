/*
 * Carries out the audio engine's notifications on the mixer and owns the decoded sounds in
 * between. A start looks for samples already decoded, decodes the clip if there are none, and
 * queues a command; stops, pauses and volume changes need no samples and go to the mixer directly.
 * Dropping a sound here frees it only once the mixer's lease is gone too, so many of the calls
 * also run collect(). The factory at the end falls back to a recording backend when no device
 * opens.
 */
#include "platform/desktop/SpeakerAudioBackend.h"

#include <atomic>

#include "platform/desktop/PcmDecoder.h"
#include "platform/engine/audio/RecordingAudioBackend.h"
#include "platform/engine/base/Log.h"

namespace desktop {

using engine::EffectParams;
using engine::SoundClip;

std::shared_ptr<SpeakerAudioBackend> SpeakerAudioBackend::open(const SpeakerSettings& settings,
                                                               std::string* why) {
    std::shared_ptr<SpeakerAudioBackend> backend(new SpeakerAudioBackend(settings.mixer));
    // The device keeps a reference to _mixer and its callback may run before open() returns, so
    // the backend must already be at its final heap address.
    backend->_device = SdlAudioDevice::open(backend->_mixer, settings.device, why);
    if (!backend->_device) return nullptr;
    return backend;
}

SpeakerAudioBackend::SpeakerAudioBackend(const MixerSettings& settings) : _mixer(settings) {}

// Closing the device first ends the callbacks, so nothing is mixing while the other members are
// destroyed.
SpeakerAudioBackend::~SpeakerAudioBackend() { _device.reset(); }

void SpeakerAudioBackend::collect() { _mixer.collect(); }

void SpeakerAudioBackend::refused(const char* what, const std::string& path) {
    engine::log("Speaker: %s %s not played (the mixer's queue is full)", what, path.c_str());
}

PcmPtr SpeakerAudioBackend::decoded(const SoundClip& clip) {
    if (!clip.bytes) {
        engine::log("Speaker: %s has no data; not played", clip.path.c_str());
        return nullptr;
    }
    return PcmDecoder::decode(*clip.bytes, _mixer.sampleRate(), clip.path);
}

PcmPtr SpeakerAudioBackend::effectPcm(const SoundClip& clip) {
    auto it = _effects.find(clip.path);
    // A hit may be null, the mark of an earlier failed decode, so callers check the result.
    if (it != _effects.end()) return it->second;
    PcmPtr pcm = decoded(clip);
    // A sound that cannot be decoded is not tried again until unloaded.
    _effects.emplace(clip.path, pcm);
    return pcm;
}

void SpeakerAudioBackend::musicStarted(const SoundClip& clip, bool loop, double) {
    collect();
    // Restarting the current piece reuses its samples, even after a stop. A failed decode leaves
    // _music null, so unlike an effect the piece is decoded again at the next start.
    if (!_music || clip.path != _musicPath) {
        _music = nullptr;  // the old piece goes before the new one is decoded
        _musicPath = clip.path;
        _music = decoded(clip);
    }
    if (!_music) {
        // Without this the previous piece would play on although the engine has moved to a new
        // one.
        _mixer.stopMusic();
        return;
    }
    if (!_mixer.playMusic(_music, loop)) refused("music", clip.path);
}

void SpeakerAudioBackend::musicStopped(double) {
    collect();
    _mixer.stopMusic();
}

void SpeakerAudioBackend::musicPaused(double) { _mixer.pauseMusic(); }
void SpeakerAudioBackend::musicResumed(double) { _mixer.resumeMusic(); }

// The mixer stops a piece that runs out by itself; nothing to do but tidy.
void SpeakerAudioBackend::musicEnded(double) { collect(); }

void SpeakerAudioBackend::musicVolumeChanged(float volume, double) { _mixer.setMusicVolume(volume); }

void SpeakerAudioBackend::effectStarted(unsigned id, const SoundClip& clip, const EffectParams& params, double) {
    collect();
    PcmPtr pcm = effectPcm(clip);
    if (!pcm) return;
    if (!_mixer.playEffect(id, pcm, EffectVoice{params.loop, params.pitch, params.pan, params.gain}))
        refused("effect", clip.path);
}

void SpeakerAudioBackend::effectStopped(unsigned id, double) {
    collect();
    _mixer.stopEffect(id);
}

void SpeakerAudioBackend::effectPaused(unsigned id, double) { _mixer.pauseEffect(id); }
void SpeakerAudioBackend::effectResumed(unsigned id, double) { _mixer.resumeEffect(id); }
void SpeakerAudioBackend::effectEnded(unsigned, double) { collect(); }

void SpeakerAudioBackend::effectPreloaded(const SoundClip& clip, double) {
    collect();
    effectPcm(clip);
}

// The engine stops an effect's channels before it unloads it; a channel
// still mixing keeps the data through its lease until it lets go.
void SpeakerAudioBackend::effectUnloaded(const std::string& path, double) {
    collect();
    // This also forgets a null entry, so the next start or preload decodes the path again.
    _effects.erase(path);
}

void SpeakerAudioBackend::engineEnded(double) {
    // This only queues the command: buffers still sounding stay leased until a mix has applied it
    // and a later collect() runs.
    _mixer.stopAll();
    _effects.clear();
    _music = nullptr;
    _musicPath.clear();
    collect();
}

std::shared_ptr<engine::AudioBackend> makeSpeakerOrRecordingBackend(const SpeakerSettings& settings) {
    std::string why;
    if (std::shared_ptr<SpeakerAudioBackend> speaker = SpeakerAudioBackend::open(settings, &why)) return speaker;
    static std::atomic<bool> told{false};
    // exchange() answers the earlier value, so one caller logs even if several threads get here
    // together.
    if (!told.exchange(true))
        engine::log("Speaker: no audio device (%s); sounds are recorded, not played", why.c_str());
    return std::make_shared<engine::RecordingAudioBackend>();
}

}  // namespace desktop

/*
 * Turns each audio notification into an AudioRecord and appends it to _records, so the list keeps
 * the order of the calls. The notifications build their record with record(), add what is special
 * to them and hand it to add(). The filtering queries scan the whole list and leave it unchanged.
 */
#include "platform/engine/audio/RecordingAudioBackend.h"

namespace engine {

namespace {

// AudioRecord::event has no default value, so building records here ensures it is set. The id
// stays 0 and the path empty for events that have neither; params and volume keep their defaults
// until the caller fills them.
AudioRecord record(AudioEvent event, double at, unsigned id = 0, const std::string& path = {}) {
    AudioRecord r;
    r.event = event;
    r.at = at;
    r.id = id;
    r.path = path;
    return r;
}

}  // namespace

void RecordingAudioBackend::musicStarted(const SoundClip& clip, bool loop, double at) {
    AudioRecord r = record(AudioEvent::MusicStart, at, 0, clip.path);
    // Only the loop flag means anything for music; the other params stay at their defaults.
    r.params.loop = loop;
    add(r);
}

void RecordingAudioBackend::musicStopped(double at) { add(record(AudioEvent::MusicStop, at)); }
void RecordingAudioBackend::musicPaused(double at) { add(record(AudioEvent::MusicPause, at)); }
void RecordingAudioBackend::musicResumed(double at) { add(record(AudioEvent::MusicResume, at)); }
void RecordingAudioBackend::musicEnded(double at) { add(record(AudioEvent::MusicEnd, at)); }

void RecordingAudioBackend::musicVolumeChanged(float volume, double at) {
    AudioRecord r = record(AudioEvent::MusicVolume, at);
    r.volume = volume;
    add(r);
}

void RecordingAudioBackend::effectStarted(unsigned id, const SoundClip& clip,
                                          const EffectParams& params, double at) {
    AudioRecord r = record(AudioEvent::EffectStart, at, id, clip.path);
    r.params = params;
    add(r);
}

void RecordingAudioBackend::effectStopped(unsigned id, double at) {
    add(record(AudioEvent::EffectStop, at, id));
}
void RecordingAudioBackend::effectPaused(unsigned id, double at) {
    add(record(AudioEvent::EffectPause, at, id));
}
void RecordingAudioBackend::effectResumed(unsigned id, double at) {
    add(record(AudioEvent::EffectResume, at, id));
}
void RecordingAudioBackend::effectEnded(unsigned id, double at) {
    add(record(AudioEvent::EffectEnd, at, id));
}

void RecordingAudioBackend::effectPreloaded(const SoundClip& clip, double at) {
    add(record(AudioEvent::Preload, at, 0, clip.path));
}

void RecordingAudioBackend::effectUnloaded(const std::string& path, double at) {
    add(record(AudioEvent::Unload, at, 0, path));
}

void RecordingAudioBackend::engineEnded(double at) { add(record(AudioEvent::End, at)); }

// Returns copies in call order, so the result stays valid after clear() or further notifications.
std::vector<AudioRecord> RecordingAudioBackend::recordsOf(AudioEvent event) const {
    std::vector<AudioRecord> out;
    for (const auto& r : _records) {
        if (r.event == event) out.push_back(r);
    }
    return out;
}

size_t RecordingAudioBackend::count(AudioEvent event) const {
    size_t n = 0;
    for (const auto& r : _records) n += r.event == event ? 1 : 0;
    return n;
}

// A path appears once per start: playing a, b, a gives three entries, not two.
std::vector<std::string> RecordingAudioBackend::startedEffectPaths() const {
    std::vector<std::string> out;
    for (const auto& r : _records) {
        if (r.event == AudioEvent::EffectStart) out.push_back(r.path);
    }
    return out;
}

}  // namespace engine

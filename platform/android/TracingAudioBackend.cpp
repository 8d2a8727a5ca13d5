/*
 * Reports music and effect changes to Trace, then passes each call on to the next backend with its
 * arguments unchanged. Later calls about a sound carry no file, so the start calls store it:
 * _music holds one path, _effects one per id, and the following calls read the name from there.
 * Volume changes, preloads and unloads are passed on without a trace line.
 */
#include "platform/android/TracingAudioBackend.h"

#include "platform/engine/audio/RecordingAudioBackend.h"
#include "platform/engine/base/Trace.h"

namespace engine {

// With a null `next` a recording backend takes its place, so the other methods can call _next
// unchecked.
TracingAudioBackend::TracingAudioBackend(std::shared_ptr<AudioBackend> next)
    : _next(next ? std::move(next) : std::make_shared<RecordingAudioBackend>()) {}

void TracingAudioBackend::musicStarted(const SoundClip& clip, bool loop, double at) {
    _music = clip.path;
    Trace::sound("music", _music, "play");
    _next->musicStarted(clip, loop, at);
}

void TracingAudioBackend::musicStopped(double at) {
    // _music is left as it is, so a later music event still names the last started file; before
    // the first start the name is empty.
    Trace::sound("music", _music, "stop");
    _next->musicStopped(at);
}

void TracingAudioBackend::musicPaused(double at) {
    Trace::sound("music", _music, "pause");
    _next->musicPaused(at);
}

void TracingAudioBackend::musicResumed(double at) {
    Trace::sound("music", _music, "resume");
    _next->musicResumed(at);
}

void TracingAudioBackend::musicEnded(double at) {
    Trace::sound("music", _music, "end");
    _next->musicEnded(at);
}

void TracingAudioBackend::musicVolumeChanged(float volume, double at) { _next->musicVolumeChanged(volume, at); }

void TracingAudioBackend::effectStarted(unsigned id, const SoundClip& clip, const EffectParams& params, double at) {
    // Assignment rather than insert: an id that is started again takes the new file.
    _effects[id] = clip.path;
    Trace::sound("effect", clip.path, "play");
    _next->effectStarted(id, clip, params, at);
}

std::string TracingAudioBackend::effectFile(unsigned id) const {
    const auto found = _effects.find(id);
    // An unknown id gives an empty name, and its event is still traced.
    return found == _effects.end() ? std::string() : found->second;
}

void TracingAudioBackend::effect(unsigned id, const char* action, bool over) {
    // Traced before the erase, since effectFile() needs the entry.
    Trace::sound("effect", effectFile(id), action);
    if (over) _effects.erase(id);
}

void TracingAudioBackend::effectStopped(unsigned id, double at) {
    effect(id, "stop", true);
    _next->effectStopped(id, at);
}

void TracingAudioBackend::effectPaused(unsigned id, double at) {
    effect(id, "pause", false);
    _next->effectPaused(id, at);
}

void TracingAudioBackend::effectResumed(unsigned id, double at) {
    effect(id, "resume", false);
    _next->effectResumed(id, at);
}

void TracingAudioBackend::effectEnded(unsigned id, double at) {
    effect(id, "end", true);
    _next->effectEnded(id, at);
}

void TracingAudioBackend::effectPreloaded(const SoundClip& clip, double at) { _next->effectPreloaded(clip, at); }

void TracingAudioBackend::effectUnloaded(const std::string& path, double at) { _next->effectUnloaded(path, at); }

void TracingAudioBackend::engineEnded(double at) {
    // Ids start again in the next engine.
    _effects.clear();
    _next->engineEnded(at);
}

}  // namespace engine

/*
 * Runs a single music piece as two separate parts: the clip, which is the data, and the playhead,
 * which exists only while playing or paused. Ending or stopping drops the playhead but leaves the
 * clip, and that is what lets rewind start it again.
 */
#include "platform/engine/audio/MusicChannel.h"

namespace engine {

void MusicChannel::retire(double now, AudioBackend& backend) {
    double at = 0.0;
    if (_playhead && _playhead->endsAt(at) && now >= at) {
        _playhead.reset();
        backend.musicEnded(at);
    }
}

void MusicChannel::play(const SoundClip& clip, bool loop, double now, AudioBackend& backend) {
    _clip = clip;
    _loop = loop;
    _playhead.emplace(clip.seconds, loop, 1.f, now);
    backend.musicStarted(clip, loop, now);
}

void MusicChannel::stop(bool releaseData, double now, AudioBackend& backend) {
    if (_playhead) {
        _playhead.reset();
        backend.musicStopped(now);
    }
    // Outside the check above, so data can be released after the piece has already ended.
    if (releaseData) _clip.reset();
}

void MusicChannel::pause(double now, AudioBackend& backend) {
    if (!isPlaying()) return;
    _playhead->pause(now);
    backend.musicPaused(now);
}

void MusicChannel::resume(double now, AudioBackend& backend) {
    if (!isPaused()) return;
    _playhead->resume(now);
    backend.musicResumed(now);
}

void MusicChannel::rewind(double now, AudioBackend& backend) {
    if (!_clip) return;
    // Copied because play assigns _clip while still reading its argument. A paused piece comes
    // back playing, with its earlier loop setting.
    SoundClip clip = *_clip;
    stop(false, now, backend);
    play(clip, _loop, now, backend);
}

}  // namespace engine

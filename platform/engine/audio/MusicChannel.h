#pragma once
// The one background-music channel. A stopped piece keeps its data (unless
// released) so that it can be rewound.
#include <optional>

#include "platform/engine/audio/AudioBackend.h"
#include "platform/engine/audio/Playhead.h"

namespace engine {

class MusicChannel {
public:
    void retire(double now, AudioBackend& backend);
    void play(const SoundClip& clip, bool loop, double now, AudioBackend& backend);
    void stop(bool releaseData, double now, AudioBackend& backend);
    void pause(double now, AudioBackend& backend);
    void resume(double now, AudioBackend& backend);
    void rewind(double now, AudioBackend& backend);

    bool isPlaying() const { return _playhead && !_playhead->isPaused(); }
    bool isPaused() const { return _playhead && _playhead->isPaused(); }
    bool hasData() const { return _clip.has_value(); }

private:
    std::optional<SoundClip> _clip;
    bool _loop = false;
    std::optional<Playhead> _playhead;  // set while playing or paused
};

}  // namespace engine

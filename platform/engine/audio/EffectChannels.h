#pragma once
// The effects that are playing or paused, by id, oldest first. Ids start at 1
// and only grow, so a stopped or finished id never names a newer effect.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/audio/AudioBackend.h"
#include "platform/engine/audio/Playhead.h"

namespace engine {

class EffectChannels {
public:
    struct Channel {
        std::string path;
        Playhead playhead;
    };

    // Ends the effects that have run out by `now`, telling the backend at
    // the time each one ended, earliest first.
    void retire(double now, AudioBackend& backend);

    // Makes room under `maxStreams` by stopping the oldest effects, then
    // starts a new one and answers its id.
    unsigned start(const SoundClip& clip, const EffectParams& params, size_t maxStreams,
                   double now, AudioBackend& backend);

    bool stop(unsigned id, double now, AudioBackend& backend);
    bool pause(unsigned id, double now, AudioBackend& backend);
    bool resume(unsigned id, double now, AudioBackend& backend);
    void stopAll(double now, AudioBackend& backend);
    void pauseAll(double now, AudioBackend& backend);
    void resumeAll(double now, AudioBackend& backend);
    void stopPath(const std::string& path, double now, AudioBackend& backend);

    bool isPlaying(unsigned id) const;
    size_t activeCount() const { return _channels.size(); }

private:
    unsigned nextId();
    std::map<unsigned, Channel> _channels;  // ids grow, so map order is age
    unsigned _lastId = 0;
};

}  // namespace engine

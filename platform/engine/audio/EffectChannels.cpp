/*
 * Tracks sounding and paused effects in a map keyed by id and reports each change to the backend.
 * The caller supplies the time for each operation. Only retire removes effects that ran out, so it
 * should run before the others; until then a finished effect still counts towards the stream limit
 * and can still be stopped or paused.
 */
#include "platform/engine/audio/EffectChannels.h"

#include <algorithm>
#include <utility>

namespace engine {

void EffectChannels::retire(double now, AudioBackend& backend) {
    // Collected first because the map is in id order, not end order. If effect 1 ended at 5.0 and
    // effect 2 at 3.0, a call at 6.0 reports 2 at 3.0, then 1 at 5.0. Equal times go by id.
    std::vector<std::pair<double, unsigned>> ended;
    for (const auto& [id, channel] : _channels) {
        double at = 0.0;
        if (channel.playhead.endsAt(at) && now >= at) ended.emplace_back(at, id);
    }
    std::sort(ended.begin(), ended.end());
    for (const auto& [at, id] : ended) {
        _channels.erase(id);
        backend.effectEnded(id, at);
    }
}

unsigned EffectChannels::nextId() {
    // 0 means "no effect" and all bits set is the system's "nothing played";
    // neither is ever handed out.
    ++_lastId;
    if (_lastId == 0xFFFFFFFFu) _lastId = 1;
    return _lastId;
}

unsigned EffectChannels::start(const SoundClip& clip, const EffectParams& params,
                               size_t maxStreams, double now, AudioBackend& backend) {
    // At least one stream is allowed, otherwise a limit of 0 would keep the loop below running on
    // an empty map. With a limit of 2 and effects 3 and 4 active, 3 is stopped before the new one
    // starts.
    size_t limit = std::max<size_t>(1, maxStreams);
    while (_channels.size() >= limit) stop(_channels.begin()->first, now, backend);
    unsigned id = nextId();
    _channels.emplace(id, Channel{clip.path, Playhead(clip.seconds, params.loop, params.pitch, now)});
    backend.effectStarted(id, clip, params, now);
    return id;
}

bool EffectChannels::stop(unsigned id, double now, AudioBackend& backend) {
    if (_channels.erase(id) == 0) return false;
    backend.effectStopped(id, now);
    return true;
}

// False for an unknown id or one already paused, so the backend hears of a pause once.
bool EffectChannels::pause(unsigned id, double now, AudioBackend& backend) {
    auto it = _channels.find(id);
    if (it == _channels.end() || it->second.playhead.isPaused()) return false;
    it->second.playhead.pause(now);
    backend.effectPaused(id, now);
    return true;
}

bool EffectChannels::resume(unsigned id, double now, AudioBackend& backend) {
    auto it = _channels.find(id);
    if (it == _channels.end() || !it->second.playhead.isPaused()) return false;
    it->second.playhead.resume(now);
    backend.effectResumed(id, now);
    return true;
}

void EffectChannels::stopAll(double now, AudioBackend& backend) {
    while (!_channels.empty()) stop(_channels.begin()->first, now, backend);
}

void EffectChannels::pauseAll(double now, AudioBackend& backend) {
    // Pausing changes the entry but never erases it, so walking the map here is fine.
    for (auto& entry : _channels) pause(entry.first, now, backend);
}

void EffectChannels::resumeAll(double now, AudioBackend& backend) {
    for (auto& entry : _channels) resume(entry.first, now, backend);
}

void EffectChannels::stopPath(const std::string& path, double now, AudioBackend& backend) {
    // The ids are gathered first because stop erases from the map, which would invalidate the
    // iterator of a loop still walking it.
    std::vector<unsigned> ids;
    for (const auto& [id, channel] : _channels) {
        if (channel.path == path) ids.push_back(id);
    }
    for (unsigned id : ids) stop(id, now, backend);
}

bool EffectChannels::isPlaying(unsigned id) const {
    auto it = _channels.find(id);
    return it != _channels.end() && !it->second.playhead.isPaused();
}

}  // namespace engine

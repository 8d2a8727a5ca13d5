#include "platform/engine/audio/Playhead.h"

#include <algorithm>

namespace engine {

Playhead::Playhead(double length, bool loop, float rate, double startedAt)
    : _length(std::max(0.0, length)),
      _loop(loop),
      // A pitch of zero or less would never end; the sound plays at its own speed.
      _rate(rate > 0.f ? rate : 1.0),
      _resumedAt(startedAt) {}

void Playhead::pause(double now) {
    if (_paused) return;
    // The clock may have been reset (a new director); time never runs back.
    _playedBefore += std::max(0.0, now - _resumedAt) * _rate;
    _paused = true;
}

void Playhead::resume(double now) {
    if (!_paused) return;
    _resumedAt = now;
    _paused = false;
}

bool Playhead::endsAt(double& at) const {
    if (_loop || _paused) return false;
    at = _resumedAt + std::max(0.0, _length - _playedBefore) / _rate;
    return true;
}

}  // namespace engine

#include "platform/engine/scene/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    _target = target;
    _originalTarget = target;
}

void Action::stop() { _target = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

void FiniteTimeAction::advanceTo(float time) {
    if (_duration <= 0.f) {
        update(1.f);
        return;
    }
    update(std::min(1.f, std::max(0.f, time / _duration)));
}

bool ActionInterval::initWithDuration(float duration) {
    setDuration(duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
    _started = false;
}

// The first step already counts its dt: an action started between ticks has
// moved dt seconds after the next tick.
void ActionInterval::step(float dt) {
    _started = true;
    _elapsed += std::max(0.f, dt);
    // Exactly the duration at the end, so update() sees t == 1.
    advanceTo(isTimeReached(_elapsed, _duration) ? _duration : static_cast<float>(_elapsed));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    update(1.f);
    _done = true;
}

}  // namespace engine

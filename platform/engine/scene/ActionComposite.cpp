/*
 * Runs groups of actions on one time line in seconds. Sequence, Spawn and Repeat do their work in
 * advanceTo(), which moves children to their local time and stops those that are due;
 * RepeatForever instead steps its child with the tick's dt. Parents retain their children, and
 * clones get cloned children because a child carries running state. A call into a child may stop
 * the parent, which sets _target to null, so the loops test it before going on.
 */
#include "platform/engine/scene/ActionComposite.h"

#include <algorithm>

#include "platform/engine/base/Log.h"

namespace engine {

namespace {
void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* a : actions) a->release();
    actions.clear();
}

std::vector<FiniteTimeAction*> clonesOf(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> out;
    out.reserve(actions.size());
    for (const FiniteTimeAction* a : actions) out.push_back(a->clone());
    return out;
}
}  // namespace

// --- Sequence ----------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    Sequence* s = new Sequence();
    s->initWithActions(actions);
    return autoreleased(s);
}

// Durations 1, 0 and 2 give ends 1, 1 and 3 and a total of 3. The ends are worked out once, so a
// child's duration must not change afterwards.
bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float end = 0.f;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        _actions.push_back(a);
        end += a->getDuration();
        _ends.push_back(end);
    }
    return initWithDuration(end);
}

Sequence::~Sequence() { releaseAll(_actions); }

Sequence* Sequence::clone() const { return create(clonesOf(_actions)); }

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

// No child starts here: advanceTo() starts each one when its turn comes, so it begins from the
// state the earlier steps left on the target.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    if (_currentStarted && _current < _actions.size()) _actions[_current]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) { advanceTo(t * _duration); }

// Finishes every step that ends by `time`, in order, then moves the step
// that spans it. A call step may stop this sequence: the target is checked
// after every call into a step.
void Sequence::advanceTo(float time) {
    while (_target && _current < _actions.size()) {
        FiniteTimeAction* step = _actions[_current];
        if (!_currentStarted) {
            // Set before the call, so that a stop() from inside it also stops this step.
            _currentStarted = true;
            step->startWithTarget(_target);
            if (!_target) return;
        }
        float start = _ends[_current] - step->getDuration();
        if (!isTimeReached(time, _ends[_current])) {
            // With steps of 1 and 2 seconds and time 1.5, the second step starts at 1 and is moved
            // to 0.5. The clamp covers an ease that passes a t below 0.
            step->advanceTo(std::max(0.f, time - start));
            return;
        }
        // Ends on its exact duration however far time has run past it. If this call stops the
        // sequence, stop() has already stopped the step, hence the check before step->stop().
        step->advanceTo(step->getDuration());
        if (!_target) return;
        step->stop();
        if (!_target) return;
        ++_current;
        _currentStarted = false;
    }
}

// --- Spawn ---------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    Spawn* s = new Spawn();
    s->initWithActions(actions);
    return autoreleased(s);
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.f;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        _actions.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    // Sized from the kept actions, since nulls were skipped and the indices must match.
    _finished.assign(_actions.size(), 0);
    return initWithDuration(longest);
}

Spawn::~Spawn() { releaseAll(_actions); }

Spawn* Spawn::clone() const { return create(clonesOf(_actions)); }

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* a : _actions) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared before any child starts, so that a stop() from inside a child's start still reaches
    // the children.
    std::fill(_finished.begin(), _finished.end(), 0);
    for (FiniteTimeAction* a : _actions) {
        a->startWithTarget(target);
        if (!_target) return;
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i) {
        // A child that ended early was stopped in advanceTo() and must not be stopped twice.
        if (!_finished[i]) _actions[i]->stop();
        _finished[i] = 1;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) { advanceTo(t * _duration); }

void Spawn::advanceTo(float time) {
    for (size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* a = _actions[i];
        if (!isTimeReached(time, a->getDuration())) {
            a->advanceTo(time);
            continue;
        }
        a->advanceTo(a->getDuration());
        if (!_target) return;
        // Flagged before a->stop(), so a Spawn::stop() from inside that call skips this child.
        _finished[i] = 1;
        a->stop();
    }
}

// --- Repeat ----------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat::create: null action");
        return nullptr;
    }
    Repeat* r = new Repeat();
    action->retain();
    r->_inner = action;
    r->_times = times;
    // Zero times gives zero duration, and advanceTo() then never starts the action.
    r->initWithDuration(action->getDuration() * static_cast<float>(times));
    return autoreleased(r);
}

Repeat::~Repeat() {
    if (_inner) _inner->release();
}

Repeat* Repeat::clone() const { return create(_inner->clone(), _times); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = _inner->reverse();
    return r ? create(r, _times) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    _innerRunning = false;
}

void Repeat::stop() {
    if (_innerRunning) _inner->stop();
    _innerRunning = false;
    ActionInterval::stop();
}

void Repeat::update(float t) { advanceTo(t * _duration); }

void Repeat::advanceTo(float time) {
    const float d = _inner->getDuration();
    while (_target && _completed < _times) {
        if (!_innerRunning) {
            _innerRunning = true;
            _inner->startWithTarget(_target);
            if (!_target) return;
        }
        const float start = d * static_cast<float>(_completed);
        const bool last = _completed + 1 == _times;
        // With d = 0.5, three rounds and time 1.2, two rounds end and the third is moved to 0.2.
        // The last round ends on _duration itself, the value isDone() compares with.
        const float end = last ? _duration : d * static_cast<float>(_completed + 1);
        if (!isTimeReached(time, end)) {
            _inner->advanceTo(std::max(0.f, time - start));
            return;
        }
        _inner->advanceTo(d);
        if (!_target) return;
        _inner->stop();
        _innerRunning = false;
        if (!_target) return;
        ++_completed;
    }
}

// --- RepeatForever -----------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log("RepeatForever::create: null action");
        return nullptr;
    }
    RepeatForever* r = new RepeatForever();
    action->retain();
    r->_inner = action;
    r->initWithDuration(action->getDuration());
    return autoreleased(r);
}

RepeatForever::~RepeatForever() {
    if (_inner) _inner->release();
}

RepeatForever* RepeatForever::clone() const { return create(_inner->clone()); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    // A set _target means the inner action is running, so this must come before the base class
    // clears it.
    if (_target) _inner->stop();
    ActionInterval::stop();
}

// Restarts the inner action as often as it ends within dt; an inner action
// with no duration (or one too short to tell from none) runs once per tick:
// it would otherwise never let go.
void RepeatForever::step(float dt) {
    if (!_target) return;
    _started = true;
    _elapsed += dt;
    _inner->step(dt);
    while (_target && _inner->isDone()) {
        // From a fresh start, an inner duration of 1 and a dt of 2.5 leave 1.5 over, then 0.5: the
        // action restarts twice and ends the tick at 0.5.
        float over = _inner->getElapsed() - _inner->getDuration();
        _inner->stop();
        if (!_target) return;
        _inner->startWithTarget(_target);
        if (!_target || _inner->getDuration() <= kTimeSlack || over <= 0.f) return;
        _inner->step(over);
    }
}

// Only step() moves the inner action; a parent that drives this one through advanceTo() or
// update() leaves it at its start.
void RepeatForever::update(float) {}

}  // namespace engine

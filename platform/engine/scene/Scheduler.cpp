#include "platform/engine/scene/Scheduler.h"

#include <algorithm>

#include "platform/engine/base/Types.h"

namespace engine {

Scheduler::~Scheduler() = default;

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval,
                         bool paused, const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.f, paused, key);
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval,
                         unsigned repeat, float delay, bool paused, const std::string& key) {
    if (!callback) return;
    auto timer = std::make_unique<Timer>();
    timer->callback = callback;
    timer->target = target;
    timer->key = key;
    // An interval too short to tell from none means every tick (it would
    // otherwise fire without end within one tick).
    timer->interval = interval > kTimeSlack ? interval : 0.0;
    timer->delay = std::max(0.f, delay);
    timer->useDelay = delay > 0.f;
    timer->repeat = repeat;
    timer->paused = paused;
    add(std::move(timer));
}

// No interval and no repeat: the delayed first run is the only one.
void Scheduler::scheduleOnce(const std::function<void(float)>& callback, void* target, float delay,
                             bool paused, const std::string& key) {
    schedule(callback, target, 0.f, 0, delay, paused, key);
}

// A running callback may be replacing itself: the old entry is only marked,
// so the std::function being called stays alive until the deferred purge.
void Scheduler::add(std::unique_ptr<Timer> timer) {
    unschedule(timer->key, timer->target);
    timer->bornTick = _inTick ? _tick : 0;
    _timers.push_back(std::move(timer));
}

void Scheduler::kill(Timer& timer) {
    if (timer.dead) return;
    timer.dead = true;
    _hasDead = true;
}

void Scheduler::unschedule(const std::string& key, void* target) {
    for (auto& t : _timers) {
        if (!t->dead && t->target == target && t->key == key) kill(*t);
    }
    if (!_updating) purgeRemoved();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto& t : _timers) {
        if (t->target == target) kill(*t);
    }
    if (!_updating) purgeRemoved();
}

void Scheduler::unscheduleAll() {
    for (auto& t : _timers) kill(*t);
    if (!_updating) purgeRemoved();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    for (const auto& t : _timers) {
        if (!t->dead && t->target == target && t->key == key) return true;
    }
    return false;
}

void Scheduler::pauseTarget(void* target) {
    for (auto& t : _timers) {
        if (t->target == target) t->paused = true;
    }
}

void Scheduler::resumeTarget(void* target) {
    for (auto& t : _timers) {
        if (t->target == target) t->paused = false;
    }
}

bool Scheduler::isTargetPaused(void* target) const {
    for (const auto& t : _timers) {
        if (!t->dead && t->target == target) return t->paused;
    }
    return false;
}

void Scheduler::beginTick() {
    ++_tick;
    _inTick = true;
}

void Scheduler::endTick() { _inTick = false; }

void Scheduler::update(float dt) {
    if (_updating) return;
    const bool ownTick = !_inTick;
    if (ownTick) beginTick();
    _updating = true;
    // Entries added by callbacks sit past `count` and wait for the next tick,
    // as do those added earlier in this tick.
    const size_t count = _timers.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& timer = *_timers[i];
        if (timer.dead || timer.paused || timer.bornTick == _tick) continue;
        tickTimer(timer, static_cast<double>(std::max(0.f, dt)));
    }
    _updating = false;
    if (ownTick) endTick();
}

// Answers whether the timer may run again within this tick.
bool Scheduler::fire(Timer& timer, float arg) {
    ++timer.runs;
    if (timer.repeat != REPEAT_FOREVER && timer.runs > timer.repeat) kill(timer);
    timer.callback(arg);
    return !timer.dead && !timer.paused;
}

void Scheduler::tickTimer(Timer& timer, double dt) {
    timer.elapsed += dt;
    if (timer.useDelay) {
        if (!isTimeReached(timer.elapsed, timer.delay)) return;
        const double ran = timer.elapsed;
        timer.elapsed = std::max(0.0, timer.elapsed - timer.delay);
        timer.useDelay = false;
        // The delayed first run is this tick's run of an every-tick callback.
        if (!fire(timer, static_cast<float>(ran)) || timer.interval <= 0.0) return;
    } else if (timer.interval <= 0.0) {
        timer.elapsed = 0.0;
        fire(timer, static_cast<float>(dt));
        return;
    }
    // The slack keeps "once per frame" exactly once per frame tick.
    while (isTimeReached(timer.elapsed, timer.interval)) {
        timer.elapsed = std::max(0.0, timer.elapsed - timer.interval);
        if (!fire(timer, static_cast<float>(timer.interval))) return;
    }
}

void Scheduler::purgeRemoved() {
    if (_updating || !_hasDead) return;
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(),
                                 [](const std::unique_ptr<Timer>& t) { return t->dead; }),
                  _timers.end());
    _hasDead = false;
}

}  // namespace engine

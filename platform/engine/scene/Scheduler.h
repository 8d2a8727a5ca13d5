#pragma once
// Timed callbacks keyed by (target, key). The target is any pointer: nodes
// use themselves, services may use any address of theirs.
//
// A repeating callback first runs one interval after it was scheduled, then
// every interval; several times in one long tick when intervals fall due, the
// overshoot carrying over. An interval of 0 runs once every tick. Callbacks
// scheduled inside a tick (from an input handler, another callback, a call
// step or a later phase) first count time on the next tick. A callback may
// unschedule itself or others, or schedule new ones.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scheduler {
public:
    static constexpr unsigned REPEAT_FOREVER = std::numeric_limits<unsigned>::max();

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The callback gets the time it covers (the interval, or the tick's dt
    // for an every-tick callback). An interval of 10 microseconds or less
    // counts as every tick. Scheduling an existing (target, key)
    // replaces it and restarts its timing.
    void schedule(const std::function<void(float)>& callback, void* target, float interval,
                  bool paused, const std::string& key);
    // repeat: extra runs after the first (REPEAT_FOREVER for no end); delay:
    // time to the first run (the interval counts from there).
    void schedule(const std::function<void(float)>& callback, void* target, float interval,
                  unsigned repeat, float delay, bool paused, const std::string& key);
    // One run `delay` seconds from now; it gets the time elapsed since.
    void scheduleOnce(const std::function<void(float)>& callback, void* target, float delay,
                      bool paused, const std::string& key);

    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, void* target) const;

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // The director brackets each tick with these; update() outside such a
    // bracket counts as a tick of its own.
    void beginTick();
    void endTick();
    void update(float dt);
    // Frees entries unscheduled during a tick (the director's deferred phase).
    void purgeRemoved();

private:
    struct Timer {
        std::function<void(float)> callback;
        void* target = nullptr;
        std::string key;
        double interval = 0.0;
        double delay = 0.0;
        double elapsed = 0.0;
        unsigned repeat = REPEAT_FOREVER;
        unsigned runs = 0;
        uint64_t bornTick = 0;  // tick it was scheduled in (0: between ticks)
        bool useDelay = false;
        bool paused = false;
        bool dead = false;
    };

    void add(std::unique_ptr<Timer> timer);
    void kill(Timer& timer);
    void tickTimer(Timer& timer, double dt);
    bool fire(Timer& timer, float arg);

    std::vector<std::unique_ptr<Timer>> _timers;
    uint64_t _tick = 0;
    bool _inTick = false;
    bool _updating = false;
    bool _hasDead = false;
};

}  // namespace engine

#include "platform/desktop/FramePacer.h"

#include <algorithm>
#include <chrono>

namespace desktop {

namespace {

constexpr int64_t kNanosPerSecond = 1000000000;

FramePacerSettings sane(FramePacerSettings s) {
    s.stepsPerSecond = std::clamp(s.stepsPerSecond, 1, 10000);
    s.maxStepsPerFrame = std::max(1, s.maxStepsPerFrame);
    return s;
}

}  // namespace

int64_t FramePacer::steadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

FramePacer::FramePacer(Clock clock, FramePacerSettings settings)
    : _clock(clock ? std::move(clock) : Clock(&FramePacer::steadyNanos)), _settings(sane(settings)) {
    restart();
}

void FramePacer::restart() {
    _origin = _lastNow = _clock();
    _stepsTaken = 0;
}

// Whole steps in `nanos` since the origin, exactly (no floating point).
int64_t FramePacer::stepsAt(int64_t nanos) const {
    const int64_t elapsed = nanos - _origin;
    if (elapsed <= 0) return 0;
    // elapsed * rate stays far inside 64 bits for centuries of run time.
    return elapsed / kNanosPerSecond * _settings.stepsPerSecond +
           (elapsed % kNanosPerSecond) * _settings.stepsPerSecond / kNanosPerSecond;
}

int FramePacer::advance() {
    const int64_t now = _clock();
    // A clock that goes back is treated as standing still.
    _lastNow = std::max(now, _lastNow);
    int64_t due = stepsAt(_lastNow) - _stepsTaken;
    if (due > _settings.maxStepsPerFrame) {
        // A stall: take the most allowed and drop the rest, so the steps
        // after it follow real time again instead of racing to catch up.
        const int64_t dropped = due - _settings.maxStepsPerFrame;
        _stepsTaken += dropped;
        due = _settings.maxStepsPerFrame;
    }
    _stepsTaken += due;
    return static_cast<int>(due);
}

int FramePacer::frame(const std::function<void(float)>& step, const std::function<void()>& draw) {
    const int steps = advance();
    for (int i = 0; i < steps; ++i)
        if (step) step(stepSeconds());
    if (draw) draw();
    return steps;
}

int64_t FramePacer::nanosUntilNextStep() const {
    // The first nanosecond at which stepsAt() exceeds the steps taken.
    const int64_t next = _stepsTaken + 1;
    const int64_t rate = _settings.stepsPerSecond;
    const int64_t at = next / rate * kNanosPerSecond + ((next % rate) * kNanosPerSecond + rate - 1) / rate;
    return std::max<int64_t>(0, _origin + at - _lastNow);
}

}  // namespace desktop

#pragma once
// Frame pacing at a fixed step: real time from a clock is gathered, the
// director is stepped in whole 1/60 s steps (at most a few per frame, so
// a stall is not caught up all at once), and the frame is drawn once.
// Time is counted in whole nanoseconds against whole steps, so no rounding
// drifts: 1 s of clock time is exactly 60 steps.
#include <cstdint>
#include <functional>

namespace desktop {

struct FramePacerSettings {
    int stepsPerSecond = 60;
    int maxStepsPerFrame = 5;  // beyond this the lost time is dropped
};

class FramePacer {
public:
    // Monotonic nanoseconds (the steady clock when empty).
    using Clock = std::function<int64_t()>;

    explicit FramePacer(Clock clock = {}, FramePacerSettings settings = {});

    // The length of one step in seconds, as handed to the director.
    float stepSeconds() const { return 1.f / static_cast<float>(_settings.stepsPerSecond); }

    // Reads the clock: how many steps are due now (0 .. maxStepsPerFrame).
    int advance();

    // One frame: the due steps, each `step(stepSeconds())`, then `draw()`
    // once. Answers the number of steps taken.
    int frame(const std::function<void(float)>& step, const std::function<void()>& draw);

    // Nanoseconds from the last clock reading until the next step is due
    // (for sleeping between frames).
    int64_t nanosUntilNextStep() const;

    // Forgets gathered time (after a pause in the background, say).
    void restart();

    static int64_t steadyNanos();

private:
    int64_t stepsAt(int64_t nanos) const;

    Clock _clock;
    FramePacerSettings _settings;
    int64_t _origin;      // clock time of step 0
    int64_t _stepsTaken;  // since the origin
    int64_t _lastNow;
};

}  // namespace desktop

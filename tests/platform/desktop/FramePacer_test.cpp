// Frame pacing against a fake clock: whole 1/60 s steps follow real time
// exactly, a stall takes at most five, and every frame draws once.
#include "platform/desktop/FramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using desktop::FramePacer;

namespace {

constexpr int64_t kMs = 1000000;

struct FakeClock {
    int64_t now = 5 * kMs;  // any start
    FramePacer::Clock clock() {
        return [this] { return now; };
    }
};

}  // namespace

TEST(FramePacer, OneSecondOfRealTimeIsSixtySteps) {
    // Frame lengths as a real loop sees them: steady, jittery, faster and
    // slower than the step.
    const std::vector<std::vector<int64_t>> rhythms = {
        {16666667},
        {1 * kMs, 33 * kMs, 7 * kMs, 16 * kMs, 17 * kMs},
        {4 * kMs},
        {50 * kMs, 20 * kMs},
        {999999, 1},
    };
    for (const auto& rhythm : rhythms) {
        FakeClock fake;
        FramePacer pacer(fake.clock());
        const int64_t start = fake.now;
        int steps = 0, draws = 0, frames = 0;
        float seconds = 0.f;
        while (fake.now - start < 1000 * kMs) {
            fake.now = std::min(fake.now + rhythm[frames++ % rhythm.size()], start + 1000 * kMs);
            steps += pacer.frame([&](float dt) { seconds += dt; }, [&] { ++draws; });
        }
        EXPECT_EQ(steps, 60) << "rhythm starting " << rhythm[0];
        EXPECT_EQ(draws, frames) << "one draw a frame";
        EXPECT_NEAR(seconds, 1.f, 1e-5f);
    }
}

TEST(FramePacer, AStallStepsAtMostFiveTimesAndIsNotCaughtUpLater) {
    FakeClock fake;
    FramePacer pacer(fake.clock());
    fake.now += 1000 * kMs;  // the window was dragged, the machine slept...
    EXPECT_EQ(pacer.advance(), 5);
    fake.now += 16666667;
    EXPECT_EQ(pacer.advance(), 1) << "after the stall, steps follow real time again";
    fake.now += 3 * 16666667;
    EXPECT_EQ(pacer.advance(), 3);
    EXPECT_EQ(pacer.advance(), 0) << "no time, no step";
}

TEST(FramePacer, TheWaitUntilTheNextStepAndAClockThatGoesBack) {
    FakeClock fake;
    FramePacer pacer(fake.clock());
    EXPECT_EQ(pacer.advance(), 0);
    EXPECT_EQ(pacer.nanosUntilNextStep(), 16666667);
    fake.now += 10 * kMs;
    EXPECT_EQ(pacer.advance(), 0);
    EXPECT_EQ(pacer.nanosUntilNextStep(), 6666667);
    fake.now += 7 * kMs;
    EXPECT_EQ(pacer.advance(), 1);
    fake.now -= 50 * kMs;  // a clock going back counts as standing still
    EXPECT_EQ(pacer.advance(), 0);
    fake.now += 60 * kMs;
    EXPECT_EQ(pacer.advance(), 0) << "the lost 50 ms are not time gone by";
    fake.now += 7 * kMs;
    EXPECT_EQ(pacer.advance(), 1);
    // After a restart (coming back from the background) nothing is owed.
    fake.now += 500 * kMs;
    pacer.restart();
    EXPECT_EQ(pacer.advance(), 0);
    EXPECT_FLOAT_EQ(pacer.stepSeconds(), 1.f / 60.f);
}

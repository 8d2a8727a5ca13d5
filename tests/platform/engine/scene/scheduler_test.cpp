#include <cmath>
#include <ostream>
#include <vector>

#include "platform/engine/scene/EventListener.h"
#include "platform/engine/scene/Scheduler.h"
#include "SceneTestSupport.h"

namespace engine::testing {
namespace {

using ScheduleTest = SceneTest;

struct TimingCase {
    const char* name;
    float interval;
    float dt;
    int ticks;
    int expectedCalls;
};

class ScheduleTimingTest : public SceneTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ScheduleTimingTest, CallsFollowTheInterval) {
    const TimingCase& c = GetParam();
    Node* n = addNode();
    int calls = 0;
    n->schedule([&](float) { ++calls; }, c.interval, "k");
    ticks(c.ticks, c.dt);
    EXPECT_EQ(calls, c.expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleTimingTest,
    ::testing::Values(
        // The first call comes one interval after scheduling, not at once.
        TimingCase{"notBeforeOneInterval", 1.f, 0.25f, 3, 0},
        TimingCase{"firstAfterOneInterval", 1.f, 0.25f, 4, 1},
        // One frame's interval: exactly once per frame tick, however floats round.
        TimingCase{"oneFramePerTick", 1.f / 60.f, 1.f / 60.f, 600, 600},
        TimingCase{"everyTick", 0.f, 0.1f, 7, 7},
        // Too short to tell from none: every tick, not without end.
        TimingCase{"tinyIntervalIsEveryTick", 1e-7f, 0.1f, 3, 3},
        TimingCase{"negativeIntervalIsEveryTick", -1.f, 0.1f, 3, 3},
        // Overshoot carries: 0.6-second ticks against 1-second intervals.
        TimingCase{"overshootCarries", 1.f, 0.6f, 5, 3},
        // A long tick runs every interval that fell due.
        TimingCase{"longTick", 0.5f, 2.2f, 1, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A handler runs before the schedules within a tick: its schedule must not
// count that tick's time, or a one-frame interval would fire at once.
TEST_F(ScheduleTest, ScheduledFromAHandlerFirstCountsTheNextTick) {
    Node* n = addNode();
    std::vector<uint64_t> frames;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        n->schedule([&](float) { frames.push_back(director->getFrameCount()); }, kFrame, "k");
        n->scheduleOnce([&](float) { frames.push_back(100 + director->getFrameCount()); }, 0.f, "once");
        return false;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    director->queueTouchBegan(0, Vec2(1, 1));
    ticks(3);
    EXPECT_EQ(frames, (std::vector<uint64_t>{2, 102, 3}));
}

TEST_F(ScheduleTest, OnceRunsOnceAfterItsDelay) {
    Node* n = addNode();
    std::vector<float> args;
    n->scheduleOnce([&](float dt) { args.push_back(dt); }, 1.8f, "once");
    ticks(7, 0.25f);  // 1.75
    EXPECT_TRUE(args.empty());
    EXPECT_TRUE(n->isScheduled("once"));
    ticks(5, 0.25f);
    ASSERT_EQ(args.size(), 1u);
    EXPECT_NEAR(args[0], 2.0f, 1e-5f);
    EXPECT_FALSE(n->isScheduled("once"));
}

TEST_F(ScheduleTest, RepeatAndDelay) {
    Node* n = addNode();
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 0.5f, 2, 1.f, "r");  // at 1.0, 1.5, 2.0
    ticks(3, 0.5f);
    EXPECT_EQ(calls, 2);
    ticks(10, 0.5f);
    EXPECT_EQ(calls, 3);
}

// The runs after the delayed first one fall due every interval from the
// delay's due time, not from the tick that ran it late.
struct DelayedCase {
    const char* name;
    float delay;
    float interval;
    float dt;
    int ticks;
};

void PrintTo(const DelayedCase& c, std::ostream* os) { *os << c.name; }

class DelayedRepeatTest : public SceneTest, public ::testing::WithParamInterface<DelayedCase> {};

TEST_P(DelayedRepeatTest, IntervalsCountFromTheDelaysDueTime) {
    const DelayedCase& c = GetParam();
    Node* n = addNode();
    int calls = 0;
    n->schedule([&](float) { ++calls; }, c.interval, Scheduler::REPEAT_FOREVER, c.delay, "r");
    for (int i = 1; i <= c.ticks; ++i) {
        tick(c.dt);
        const double now = static_cast<double>(c.dt) * i;
        const int due = now < c.delay ? 0 : 1 + static_cast<int>(std::floor((now - c.delay) / c.interval + 1e-6));
        EXPECT_EQ(calls, due) << "after " << now << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DelayedRepeatTest,
    ::testing::Values(
        // 0.7-second ticks: the delay of 1 runs at 1.4, the next two are due at 1.5 and 2.0.
        DelayedCase{"tickOvershootsTheDelay", 1.0f, 0.5f, 0.7f, 8},
        // The second run is due at 1.3 (not 1.45) and comes with the tick at 1.35.
        DelayedCase{"overshootShortensTheFirstInterval", 0.3f, 1.0f, 0.45f, 9},
        // One long tick runs the delayed run and the intervals due after it.
        DelayedCase{"longTickCoversDelayAndIntervals", 1.0f, 0.25f, 1.6f, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScheduleTest, SchedulesWaitUntilTheNodeRuns) {
    RefPtr<Node> n(Node::create());
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 0.f, "k");
    ticks(3);
    EXPECT_EQ(calls, 0);
    scene->addChild(n.get());
    ticks(3);
    EXPECT_EQ(calls, 3);
    n->removeFromParentAndCleanup(false);
    ticks(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(ScheduleTest, CallbackMayUnscheduleItselfAndOthers) {
    Node* n = addNode();
    int self = 0, other = 0;
    n->schedule([&](float) { ++other; }, 0.f, "other");
    n->schedule(
        [&](float) {
            ++self;
            n->unschedule("self");
            n->unschedule("other");
        },
        0.f, "self");
    ticks(3);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(other, 1);  // it ran before "self" in the first tick
}

TEST_F(ScheduleTest, CallbackMayRescheduleItsOwnKey) {
    Node* n = addNode();
    int first = 0, second = 0;
    n->schedule(
        [&](float) {
            ++first;
            n->schedule([&](float) { ++second; }, 0.f, "k");
        },
        0.f, "k");
    ticks(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);  // scheduled inside tick 1: first runs in tick 2
}

TEST_F(ScheduleTest, RescheduleReplacesAndRestartsTheTiming) {
    Node* n = addNode();
    int a = 0, b = 0;
    n->scheduleOnce([&](float) { ++a; }, 1.f, "q");
    ticks(3, 0.25f);
    n->scheduleOnce([&](float) { ++b; }, 1.f, "q");
    ticks(3, 0.25f);
    EXPECT_EQ(a + b, 0);
    ticks(1, 0.25f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(ScheduleTest, NodeRemovedByItsOwnCallbackLivesUntilItReturns) {
    Node* n = addNode();
    PoolManager::drain();  // only the scene holds the node now
    int calls = 0;
    n->schedule(
        [n, &calls](float) {
            ++calls;
            n->removeFromParent();  // cleanup unschedules this very callback
            n->setPosition(3, 3);   // still a live node
        },
        0.f, "k");
    ticks(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ScheduleTest, PlainTargetsWorkWithoutANode) {
    Scheduler* s = director->getScheduler();
    int owner = 0;
    int calls = 0;
    s->schedule([&](float) { ++calls; }, &owner, 0.f, false, "svc");
    ticks(2);
    s->pauseTarget(&owner);
    EXPECT_TRUE(s->isTargetPaused(&owner));
    ticks(2);
    s->resumeTarget(&owner);
    ticks(1);
    EXPECT_EQ(calls, 3);
    s->unscheduleAllForTarget(&owner);
    EXPECT_FALSE(s->isScheduled("svc", &owner));
    s->schedule(nullptr, &owner, 0.f, false, "null");  // refused, not a crash
    ticks(1);
    EXPECT_FALSE(s->isScheduled("null", &owner));
}

TEST_F(ScheduleTest, UpdateHookCallsTheNodesUpdate) {
    struct Ticker : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    RefPtr<Ticker> t(new Ticker());
    t->release();  // the handle owns it
    scene->addChild(t.get());
    t->scheduleUpdate();
    ticks(4);
    t->unscheduleUpdate();
    ticks(2);
    EXPECT_EQ(t->updates, 4);
}

}  // namespace
}  // namespace engine::testing

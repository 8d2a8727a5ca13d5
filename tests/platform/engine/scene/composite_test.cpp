/*
 * Checks how sequences, repeats, spawns and eases hand time on to their children, down to the tick
 * in which a step fires. Tests put marker steps between timed ones; each marker appends a label to
 * the fixture's log when it runs, so the log shows which steps fired, how often and in what order.
 * Long single ticks show that surplus time is carried into later steps and laps, while runs of
 * 1/60 s ticks show that rounding does not shift a step to another frame. The spawn tests reuse
 * one composite under both kinds of repeat.
 */
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/scene/Actions.h"
#include "SceneTestSupport.h"

namespace engine::testing {
namespace {

class CompositeTest : public SceneTest {
protected:
    CallFunc* mark(const std::string& what) {
        // `what` is copied into the step because it runs after this call has returned; `log` is
        // reached through the fixture, which outlives the step.
        return CallFunc::create([this, what] { log.push_back(what); });
    }
    std::vector<std::string> log;
};

TEST_F(CompositeTest, OneLongTickRunsEveryCallStepThatFallsDueInOrder) {
    Node* n = addNode();
    // The delays add up, so the marks are due at 1.0, 7.1, 8.9 and 13.4 s. The first tick of 9.0 s
    // passes three of them.
    n->runAction(Sequence::create(DelayTime::create(1.0f), mark("a"), DelayTime::create(6.1f), mark("b"),
                                  DelayTime::create(1.8f), mark("c"), DelayTime::create(4.5f), mark("d"),
                                  nullptr));
    tick(9.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    tick(4.3f);  // 13.3 of 13.4
    EXPECT_EQ(log.size(), 3u);
    tick(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(CompositeTest, CallStepsFireAtTheirTimeWithFrameTicks) {
    Node* n = addNode();
    n->runAction(Sequence::create(DelayTime::create(0.5f), mark("half"), DelayTime::create(0.5f), mark("one")));
    // Half a second is frame 30. This test allows a frame on either side, at 29 and 31; the exact
    // frame is pinned in FrameTimingTest.
    ticks(29);
    EXPECT_TRUE(log.empty());
    ticks(2);
    EXPECT_EQ(log, (std::vector<std::string>{"half"}));
    ticks(30);
    EXPECT_EQ(log, (std::vector<std::string>{"half", "one"}));
}

// At 60 ticks a second a step due at a whole number of frames lands on that
// very tick, however the frame's float dt rounds when it adds up.
struct FrameCase {
    const char* name;
    std::vector<float> delays;  // delay, mark, delay, mark, ...
    // Running totals of the delays at 60 frames a second. For `narration`, 1.0, 7.1, 8.9 and 13.4
    // s give 60, 426, 534 and 804. A total between two frames fires on the later one: `feedback`
    // ends at 0.325 s, which is 19.5 frames, so 20.
    std::vector<uint64_t> expectedTicks;
};

// Found by GoogleTest through the argument type; failures then show the case name instead of raw
// bytes.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class FrameTimingTest : public SceneTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameTimingTest, StepsLandOnTheirFrame) {
    const FrameCase& c = GetParam();
    std::vector<FiniteTimeAction*> steps;
    std::vector<uint64_t> firedAt;
    for (float d : c.delays) {
        steps.push_back(DelayTime::create(d));
        // The frame count already includes the tick in progress, so a step due at 0.5 s records
        // 30.
        steps.push_back(CallFunc::create([&] { firedAt.push_back(director->getFrameCount()); }));
    }
    addNode()->runAction(Sequence::create(steps));
    // The last entry is the final due frame, so the list must not be empty. Five more ticks let a
    // late step show up with its wrong frame, and would expose one that fired twice.
    ticks(static_cast<int>(c.expectedTicks.back()) + 5);
    EXPECT_EQ(firedAt, c.expectedTicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameTimingTest,
                         ::testing::Values(FrameCase{"half", {0.5f}, {30}}, FrameCase{"one", {1.0f}, {60}},
                                           FrameCase{"ten", {10.0f}, {600}},
                                           FrameCase{"narration", {1.0f, 6.1f, 1.8f, 4.5f}, {60, 426, 534, 804}},
                                           FrameCase{"feedback", {0.15f, 0.1f, 0.075f}, {9, 15, 20}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompositeTest, RepeatForeverLapsLandOnTheirFrames) {
    Node* n = addNode();
    n->runAction(RepeatForever::create(Sequence::create(DelayTime::create(1.0f), mark("lap"))));
    ticks(60);
    EXPECT_EQ(log.size(), 1u);
    // 600 ticks in total for ten laps: an error repeated in each lap would push the tenth past its
    // frame.
    ticks(540);
    EXPECT_EQ(log.size(), 10u);
}

TEST_F(CompositeTest, SequenceCarriesOvershootIntoTheNextStep) {
    Node* n = addNode();
    n->runAction(Sequence::create(MoveBy::create(1, Vec2(10, 0)), MoveBy::create(1, Vec2(0, 10))));
    tick(1.5f);
    // The first move is finished to its exact end before the remaining 0.5 s goes to the second,
    // which covers half of its 10.
    EXPECT_EQ(n->getPositionX(), 10.f);
    EXPECT_NEAR(n->getPositionY(), 5.f, 1e-4f);
}

TEST_F(CompositeTest, RepeatCarriesOvershootAndCountsExactly) {
    Node* n = addNode();
    n->runAction(Repeat::create(Sequence::create(MoveBy::create(1, Vec2(10, 0)), mark("lap")), 3));
    tick(1.5f);
    // One full lap gives 10 and the 0.5 s left over gives 5 of the next.
    EXPECT_NEAR(n->getPositionX(), 15.f, 1e-4f);
    EXPECT_EQ(log.size(), 1u);
    tick(10.f);
    // 11.5 s have passed but three laps take only 3 s; the surplus must not start a fourth.
    EXPECT_EQ(n->getPositionX(), 30.f);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, RepeatZeroTimesDoesNothing) {
    Node* n = addNode();
    n->runAction(Repeat::create(mark("never"), 0));
    tick();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    // Without a child the factories give null instead of an empty wrapper.
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
}

TEST_F(CompositeTest, RepeatForeverRestartsWithTheOvershootAndRunsEveryDueLap) {
    Node* n = addNode();
    n->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.25f), mark("lap"))));
    tick(1.1f);
    // 1.1 s holds four laps of 0.25 s and leaves 0.1 s, which counts towards the fifth.
    EXPECT_EQ(log.size(), 4u);
    tick(0.15f);  // 1.25: the fifth lap ends exactly now
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST_F(CompositeTest, RepeatForeverOfAnInstantRunsOncePerTick) {
    Node* n = addNode();
    Node* m = addNode();
    n->runAction(RepeatForever::create(Sequence::create(mark("x"))));
    // At 1e-7 s a lap, some 166,000 laps would fit into one frame. Such a tiny lap is treated like
    // an instant one and runs once per tick, which keeps the loop bounded.
    m->runAction(RepeatForever::create(Sequence::create(DelayTime::create(1e-7f), mark("y"))));
    ticks(3);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "y", "x", "y", "x", "y"}));
}

TEST_F(CompositeTest, SpawnEndsWithItsLongestAction) {
    Node* n = addNode();
    n->runAction(Sequence::create(Spawn::create(MoveBy::create(0.5f, Vec2(10, 0)), ScaleTo::create(1, 2)),
                                  mark("after")));
    tick(0.75f);
    // The shorter move has ended and holds its value while the scale goes on: 1 + 0.75 = 1.75. The
    // next step waits for the longest child.
    EXPECT_EQ(n->getPositionX(), 10.f);
    EXPECT_NEAR(n->getScale(), 1.75f, 1e-4f);
    EXPECT_TRUE(log.empty());
    tick(0.25f);
    EXPECT_EQ(n->getScale(), 2.f);
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

// A one-second spawn whose actions end at different times: a call at its
// start, a move done at 0.5, a turn done at 1.0 and a call at 0.25. (Within
// one tick a spawn moves its actions in their order.)
Spawn* lapSpawn(const std::function<CallFunc*(const std::string&)>& mark) {
    return Spawn::create(mark("start"), MoveBy::create(0.5f, Vec2(10, 0)), RotateBy::create(1.0f, 90),
                         Sequence::create(DelayTime::create(0.25f), mark("quarter")));
}

struct SpawnLapCase {
    const char* name;
    // Returns the common base type, so both repeats can go through the same tests.
    std::function<Action*(Spawn*)> wrap;
};

void PrintTo(const SpawnLapCase& c, std::ostream* os) { *os << c.name; }

class SpawnLapTest : public CompositeTest, public ::testing::WithParamInterface<SpawnLapCase> {
protected:
    // Adapts the member `mark` to the callable that the free function `lapSpawn` takes, since that
    // function has no access to the fixture's log.
    std::function<CallFunc*(const std::string&)> marker() {
        return [this](const std::string& what) { return mark(what); };
    }
    size_t count(const std::string& what) const { return std::count(log.begin(), log.end(), what); }
};

TEST_P(SpawnLapTest, EveryLapRunsAllItsActionsAfresh) {
    Node* n = addNode();
    n->runAction(GetParam().wrap(lapSpawn(marker())));
    // At 0.75 s the move is done at 10, the turn is at 0.75 * 90 = 67.5 and both call steps have
    // fired.
    ticks(45);  // 0.75 into the first lap
    EXPECT_EQ(n->getPositionX(), 10.f);
    EXPECT_NEAR(n->getRotation(), 67.5f, 1e-2f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "quarter"}));
    ticks(60);  // 0.75 into the second lap
    // Each lap starts from where the last one ended: 10 + 10 for x and 90 + 67.5 = 157.5 for the
    // turn. Children that finished early must start again with the lap.
    EXPECT_EQ(n->getPositionX(), 20.f);
    EXPECT_NEAR(n->getRotation(), 157.5f, 1e-2f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "quarter", "start", "quarter"}));
    // Runs from 1.75 to 2.75 s, so the end of one lap and the start of the next are handled inside
    // one update.
    tick(1.0f);  // one long tick: 0.75 into the third lap
    EXPECT_EQ(n->getPositionX(), 30.f);
    EXPECT_NEAR(n->getRotation(), 247.5f, 1e-2f);
    EXPECT_EQ(count("start"), 3u);
    EXPECT_EQ(count("quarter"), 3u);
}

TEST_P(SpawnLapTest, OneLongTickRunsEveryLapThatFallsDue) {
    Node* n = addNode();
    n->runAction(GetParam().wrap(lapSpawn(marker())));
    // Two whole laps and 0.6 s of the third: 180 + 54 = 234 degrees, with the third move and its
    // quarter mark already done.
    tick(2.6f);
    EXPECT_EQ(n->getPositionX(), 30.f);
    EXPECT_NEAR(n->getRotation(), 234.f, 1e-2f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "quarter", "start", "quarter", "start", "quarter"}));
}

// Four repeats outlast the 2.75 s that these tests run, so the finite wrapper must behave just
// like the endless one.
INSTANTIATE_TEST_SUITE_P(
    Wrappers, SpawnLapTest,
    ::testing::Values(SpawnLapCase{"repeat", [](Spawn* s) -> Action* { return Repeat::create(s, 4); }},
                      SpawnLapCase{"repeatForever", [](Spawn* s) -> Action* { return RepeatForever::create(s); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompositeTest, RepeatedSpawnEndsAfterItsLastLap) {
    Node* n = addNode();
    n->runAction(Repeat::create(lapSpawn([this](const std::string& what) { return mark(what); }), 2));
    // Two laps need 120 ticks; the other 30 must change nothing.
    ticks(150);
    EXPECT_EQ(n->getPositionX(), 20.f);
    EXPECT_EQ(n->getRotation(), 180.f);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, ButtonFeedbackEndsAtRestScaleThenCalls) {
    Node* n = addNode();
    n->setScale(0.9f);
    // 0 stands for "not called yet", as none of the scales used is 0.
    float scaleAtCall = 0.f;
    n->runAction(Sequence::create(ScaleTo::create(0.15f, 1.3f), ScaleTo::create(0.1f, 0.5f),
                                  ScaleTo::create(0.1f, 1.0f), ScaleTo::create(0.075f, 0.7f),
                                  ScaleTo::create(0.075f, 1.0f),
                                  CallFunc::create([&] { scaleAtCall = n->getScale(); })));
    // The five durations add up to 0.5 s, so the call is due on frame 30, between the two checks.
    ticks(29);
    EXPECT_EQ(scaleAtCall, 0.f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);  // the press guard of the screens
    ticks(2);
    EXPECT_EQ(scaleAtCall, 1.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, NullStepsAreSkippedAndEmptySequencesFinish) {
    Node* n = addNode();
    // A leading null is skipped and does not end the argument list, so the mark behind it still
    // runs.
    n->runAction(Sequence::create(nullptr, mark("only"), nullptr));
    n->runAction(Sequence::create(std::vector<FiniteTimeAction*>{}));
    n->runAction(Spawn::create(nullptr));
    tick();
    EXPECT_EQ(log, (std::vector<std::string>{"only"}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, EasedSequenceStillRunsItsCallSteps) {
    Node* n = addNode();
    n->runAction(EaseIn::create(Sequence::create(DelayTime::create(1), mark("mid"), DelayTime::create(1)), 2));
    // Half the time squared is 0.25, and 0.25 of the 2 s inside is 0.5 s, short of the mark at 1
    // s.
    tick(1.0f);  // eased progress 0.25: still in the first delay
    EXPECT_TRUE(log.empty());
    // The eased progress jumps from 0.25 to 1, passing over the mark, which must still fire.
    tick(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"mid"}));
}

TEST_F(CompositeTest, ClonedSequenceRunsOnItsOwn) {
    Node* a = addNode();
    Node* b = addNode();
    Sequence* seq = Sequence::create(MoveBy::create(1, Vec2(10, 0)), mark("end"));
    a->runAction(seq);
    // Cloned after the original has been started, and still a separate run with its own progress.
    b->runAction(seq->clone());
    tick(0.5f);
    b->stopAllActions();
    tick(0.5f);
    EXPECT_EQ(a->getPositionX(), 10.f);
    EXPECT_NEAR(b->getPositionX(), 5.f, 1e-4f);
    // Both copies would write to the same log; the one entry comes from `a`, as `b` was stopped
    // halfway.
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace engine::testing

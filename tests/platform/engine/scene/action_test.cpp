/*
 * Drives actions on a live scene with hand-fed ticks and compares the node's state with values
 * worked out beforehand. Nothing moves between calls to `tick`, so a test starts actions, advances
 * a known time and then reads position, rotation, opacity or the running-action count.
 * Table-driven cases cover end values and jump curves; the single tests cover how actions combine,
 * when they start and how they may be stopped, also from inside their own callbacks. Exact
 * comparisons are used where an action must land on its target, tolerances where it is still under
 * way or increments were summed.
 */
#include <cmath>
#include <functional>
#include <memory>

#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/EventListener.h"
#include "SceneTestSupport.h"

namespace engine::testing {
namespace {

using ActionTest = SceneTest;

// --- end values ---------------------------------------------------------------

struct EndCase {
    const char* name;
    // A factory, not an action: the table is built when the suite is instantiated, while `make`
    // runs in the test body, after SetUp has reset the director.
    std::function<FiniteTimeAction*()> make;
    std::function<void(Node*)> check;
};

// Joins the scene fixture with a parameter, so each case gets a freshly reset director and its own
// node.
class EndValueTest : public SceneTest, public ::testing::WithParamInterface<EndCase> {};

// Ticks of 1/60 never add up to the duration exactly; the end must be exact.
TEST_P(EndValueTest, EndsOnItsExactEndValue) {
    Node* n = addNode();
    // These start values matter to the relative cases, whose expected results are computed from
    // them; changing one means changing the table below.
    n->setPosition(0.1f, 0.3f);
    n->setRotation(10.f);
    n->setScale(0.7f);
    n->setOpacity(33);
    n->runAction(GetParam().make());
    // 80 ticks are about 1.33 s, well past the 66 frames that 1.1 s takes, so the last update is
    // already behind us.
    ticks(80);
    // Checked first: with the action gone, nothing can correct the value later, so what `check`
    // reads is final.
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    GetParam().check(n);
}

// Relative cases add to the start values set in the test: `rotateBy` gives 10 + 720 = 730, not
// wrapped into one turn, and `moveBy` expects the same float sum 0.1f + 0.2f that the code must
// produce. `easedScale` uses a curve that overshoots on its way, yet it must still finish on
// exactly 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndValueTest,
    ::testing::Values(
        EndCase{"moveTo", [] { return MoveTo::create(1.1f, Vec2(512.3f, 384.7f)); },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(512.3f, 384.7f)); }},
        EndCase{"moveBy", [] { return MoveBy::create(1.1f, Vec2(0.2f, -0.1f)); },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.1f + 0.2f, 0.3f - 0.1f)); }},
        EndCase{"jumpTo", [] { return JumpTo::create(1.1f, Vec2(7.7f, 3.3f), 50, 3); },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(7.7f, 3.3f)); }},
        EndCase{"scaleTo", [] { return ScaleTo::create(1.1f, 1.3f, 0.9f); },
                [](Node* n) {
                    EXPECT_EQ(n->getScaleX(), 1.3f);
                    EXPECT_EQ(n->getScaleY(), 0.9f);
                }},
        EndCase{"rotateTo", [] { return RotateTo::create(1.1f, -33.3f); },
                [](Node* n) { EXPECT_EQ(n->getRotation(), -33.3f); }},
        EndCase{"rotateBy", [] { return RotateBy::create(1.1f, 720.f); },
                [](Node* n) { EXPECT_EQ(n->getRotation(), 730.f); }},
        EndCase{"fadeIn", [] { return FadeIn::create(1.1f); },
                [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        EndCase{"fadeTo", [] { return FadeTo::create(1.1f, 200); },
                [](Node* n) { EXPECT_EQ(n->getOpacity(), 200); }},
        EndCase{"tintTo", [] { return TintTo::create(1.1f, 255, 0, 7); },
                [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(255, 0, 7)); }},
        EndCase{"easedScale", [] { return EaseBackOut::create(ScaleTo::create(1.1f, 1.0f)); },
                [](Node* n) { EXPECT_EQ(n->getScale(), 1.0f); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, ZeroDurationActionsCompleteAtTheirFirstStep) {
    Node* n = addNode();
    n->runAction(MoveTo::create(0, Vec2(5, 5)));
    n->runAction(Sequence::create(DelayTime::create(0), FadeOut::create(0)));
    // Three zero-length laps still each apply their factor: 1 * 2 * 2 * 2 = 8.
    n->runAction(Repeat::create(ScaleBy::create(0, 2), 3));
    n->runAction(DelayTime::create(std::nanf("")));  // a bad duration counts as none
    n->runAction(DelayTime::create(-1.f));
    // No time passes at all, so completion here cannot depend on elapsed time exceeding the
    // duration.
    tick(0.f);
    EXPECT_EQ(n->getPosition(), Vec2(5, 5));
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_EQ(n->getScale(), 8.f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// --- increments -----------------------------------------------------------------------

TEST_F(ActionTest, ConcurrentMovesAddUp) {
    // Each move adds its own increment to the current position instead of writing an absolute one;
    // otherwise the last to update would wipe out the others. At 0.5 s x is 50 + 5 = 55, and y is
    // 40 from the finished short move.
    Node* n = addNode();
    n->runAction(MoveBy::create(1, Vec2(100, 0)));
    n->runAction(MoveBy::create(0.5f, Vec2(0, 40)));
    n->runAction(JumpBy::create(1, Vec2(10, 0), 30, 2));
    tick(0.5f);
    EXPECT_NEAR(n->getPositionX(), 55.f, 1e-3f);
    EXPECT_NEAR(n->getPositionY(), 40.f, 1e-3f);  // the jump is between hops
    tick(0.5f);
    // The long move and the jump are complete, 100 + 10, while the short move that ended earlier
    // adds nothing more.
    EXPECT_NEAR(n->getPositionX(), 110.f, 1e-3f);
    EXPECT_NEAR(n->getPositionY(), 40.f, 1e-3f);
}

TEST_F(ActionTest, PositionSetDuringAMoveIsKept) {
    Node* n = addNode();
    n->runAction(MoveBy::create(1, Vec2(100, 0)));
    tick(0.5f);
    // The move has no y component, so the new y has to survive it, and x continues from 50 to 100.
    // A move that recomputed its position from the start point would pull y back to 0.
    n->setPosition(n->getPositionX(), 300);  // e.g. a screen nudging the node
    tick(0.5f);
    EXPECT_NEAR(n->getPositionX(), 100.f, 1e-3f);
    EXPECT_EQ(n->getPositionY(), 300.f);
}

TEST_F(ActionTest, ConcurrentTurnsAddUp) {
    Node* n = addNode();
    n->runAction(RotateBy::create(1, 90));
    n->runAction(RotateBy::create(1, -30));
    // 60 frames make up the full second, so the turns sum to 90 - 30 = 60 degrees.
    ticks(60);
    EXPECT_NEAR(n->getRotation(), 60.f, 1e-3f);
}

struct JumpCase {
    const char* name;
    // Both the length of the single tick and the progress, as the jump lasts one second.
    float t;
    int jumps;
    // The straight-line part t * (100, 20) plus the hop height 4 * 50 * f * (1 - f), where f is
    // the fraction of the current hop. `oneHopQuarter`: 4 * 50 * 0.25 * 0.75 = 37.5, plus 5 of the
    // climb, gives y 42.5. `twoHopsFirstApex` has f = 0.5 at t = 0.25, so 50 + 5 = 55. With zero
    // hops just the straight line is left.
    Vec2 expected;
};

class JumpTest : public SceneTest, public ::testing::WithParamInterface<JumpCase> {};

// One second, by (100, 20), 50 high.
TEST_P(JumpTest, FollowsParabolicHops) {
    const JumpCase& c = GetParam();
    Node* n = addNode();
    n->runAction(JumpBy::create(1, Vec2(100, 20), 50, c.jumps));
    // One step straight to `t`: the curve must depend on the elapsed time, not on how many ticks
    // led there.
    tick(c.t);
    EXPECT_NEAR(n->getPositionX(), c.expected.x, 1e-3f);
    EXPECT_NEAR(n->getPositionY(), c.expected.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, JumpTest,
                         ::testing::Values(JumpCase{"oneHopApex", 0.5f, 1, {50, 60}},
                                           JumpCase{"oneHopQuarter", 0.25f, 1, {25, 42.5f}},
                                           JumpCase{"oneHopEnd", 1.f, 1, {100, 20}},
                                           JumpCase{"twoHopsBetween", 0.5f, 2, {50, 10}},
                                           JumpCase{"twoHopsFirstApex", 0.25f, 2, {25, 55}},
                                           JumpCase{"twoHopsEnd", 1.f, 2, {100, 20}},
                                           JumpCase{"noHops", 0.5f, 0, {50, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- blink ----------------------------------------------------------------------------

TEST_F(ActionTest, BlinkTogglesAndRestoresVisibilityAtTheEnd) {
    Node* n = addNode();
    // Two blinks in one second last 0.5 s each, hidden for the first 0.25 s and shown for the
    // rest; 0.3 s therefore falls in the visible half.
    n->runAction(Blink::create(1, 2));
    tick(0.1f);
    EXPECT_FALSE(n->isVisible());  // first half of the first blink
    tick(0.2f);
    EXPECT_TRUE(n->isVisible());
    tick(0.7f);
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, BlinkRestoresTheVisibilityItStartedWithWhenStopped) {
    Node* shown = addNode();
    Node* hidden = addNode();
    hidden->setVisible(false);
    shown->runAction(Blink::create(1, 5));
    // Wrapped in a sequence so that stopping has to reach the step in progress; the blink inside
    // must get its chance to restore the node.
    hidden->runAction(Sequence::create(Blink::create(1, 5), CallFunc::create([] {})));
    tick(0.05f);
    EXPECT_FALSE(shown->isVisible());
    // At 0.11 s the 0.2 s blink is in its second half, so even the node that began hidden is
    // shown. That makes the restore below a real change.
    tick(0.06f);
    EXPECT_TRUE(hidden->isVisible());
    shown->stopAllActions();
    hidden->stopAllActions();
    EXPECT_TRUE(shown->isVisible());
    // The stop puts back the recorded state; simply making the node visible would fail here.
    EXPECT_FALSE(hidden->isVisible());
}

// --- the action manager's rules ---------------------------------------------------------

TEST_F(ActionTest, SeveralActionsOnOneNodeUpdateInStartOrder) {
    Node* n = addNode();
    std::vector<int> order;
    // `i` is captured by value because the callbacks run later, in `tick`, when the loop variable
    // is gone.
    for (int i = 0; i < 4; ++i) n->runAction(CallFunc::create([&order, i] { order.push_back(i); }));
    tick();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ActionTest, ActionStartedInsideATickIsFirstAdvancedOnTheNextTick) {
    Node* n = addNode();
    Node* other = addNode();
    Node* later = addNode();
    bool fired = false;
    n->runAction(CallFunc::create([&] {
        other->runAction(MoveBy::create(1, Vec2(60, 0)));
        later->runAction(CallFunc::create([&] { fired = true; }));
    }));
    // `later` already has actions, after `n` in the manager's order, so the
    // new call step would be reached in this very tick without the rule.
    later->runAction(DelayTime::create(10));
    tick(0.5f);
    EXPECT_EQ(other->getPositionX(), 0.f);
    EXPECT_FALSE(fired);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
    tick(0.5f);
    // 60 * 0.5 = 30: just the second tick counts. Had the starting tick been applied too, the move
    // would be finished at 60.
    EXPECT_NEAR(other->getPositionX(), 30.f, 1e-3f);
    EXPECT_TRUE(fired);
}

// Input handlers and schedules run before the actions within a tick; what
// they start still waits for the next tick.
TEST_F(ActionTest, ActionStartedFromAHandlerOrAScheduleWaitsForTheNextTick) {
    Node* touched = addNode();
    Node* scheduled = addNode();
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        touched->runAction(MoveBy::create(1, Vec2(60, 0)));
        // Declines the touch; the began event alone is enough to start the move.
        return false;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, touched);
    // A delay of 0 makes the schedule due in the coming tick, the same one that delivers the
    // queued touch.
    scheduled->scheduleOnce([&](float) { scheduled->runAction(MoveBy::create(1, Vec2(60, 0))); }, 0.f, "go");
    director->queueTouchBegan(0, Vec2(1, 1));
    tick(0.5f);
    EXPECT_EQ(touched->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(touched->getPositionX(), 0.f);
    EXPECT_EQ(scheduled->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(scheduled->getPositionX(), 0.f);
    tick(0.5f);
    EXPECT_NEAR(touched->getPositionX(), 30.f, 1e-3f);
    EXPECT_NEAR(scheduled->getPositionX(), 30.f, 1e-3f);
}

TEST_F(ActionTest, ActionsWaitUntilTheNodeIsInTheRunningScene) {
    // No parent holds the node yet and the tick drains the autorelease pool, so this handle keeps
    // it alive.
    RefPtr<Node> n(Node::create());
    n->runAction(MoveBy::create(1, Vec2(10, 0)));
    n->scheduleOnce([](float) {}, 0, "x");
    tick(0.5f);
    EXPECT_EQ(n->getPositionX(), 0.f);
    scene->addChild(n.get());
    tick(0.5f);
    // Half of the move, not all of it: the half second spent outside the scene is not made up
    // afterwards.
    EXPECT_NEAR(n->getPositionX(), 5.f, 1e-4f);
}

TEST_F(ActionTest, StopByTagAndHandle) {
    Node* n = addNode();
    Action* a = MoveBy::create(1, Vec2(1, 0));
    Action* b = MoveBy::create(1, Vec2(0, 1));
    a->setTag(3);
    b->setTag(3);
    n->runAction(a);
    n->runAction(b);
    // With equal tags the lookup returns the action started first, and `stopActionByTag` picks the
    // same one.
    EXPECT_EQ(n->getActionByTag(3), a);
    n->stopActionByTag(3);  // first match only
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(n->getActionByTag(3), b);
    n->stopActionByTag(99);
    n->stopAction(a);  // already stopped
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    // The handle is valid and running, but under another node, so the call must leave it alone.
    addNode()->stopAction(b);  // not that node's action
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    n->stopAction(b);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, StoppingAFinishedAndFreedActionDoesNothing) {
    Node* n = addNode();
    Action* done = n->runAction(DelayTime::create(0.1f));
    Node* keep = addNode();
    keep->runAction(DelayTime::create(5));
    // Ten frames are about 0.167 s, past the 0.1 s delay. From here `done` is merely an address:
    // the calls below may compare it but must not read through it.
    ticks(10);  // `done` finished and the pool let it go
    n->stopAction(done);
    // This node still has an entry, so the search really compares the old address with a live
    // action.
    keep->stopAction(done);
    EXPECT_EQ(keep->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, NullAndDoubleRunsAreRefused) {
    Node* n = addNode();
    Node* m = addNode();
    EXPECT_EQ(n->runAction(nullptr), nullptr);
    Action* a = n->runAction(MoveBy::create(1, Vec2(10, 0)));
    // The refusal is reported as a null return.
    EXPECT_EQ(m->runAction(a), nullptr);  // one action, one node
    EXPECT_EQ(m->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, StoppingFromInsideACallStepIsSafe) {
    Node* n = addNode();
    int after = 0;
    Action* other = n->runAction(MoveBy::create(1, Vec2(100, 0)));
    (void)other;
    // The first call step stops everything while the sequence is being advanced. The second step
    // is due at that same moment and the last one a second later, both inside the 2 s tick, so
    // `after` stays 0 only if the sequence checks for the stop between steps.
    n->runAction(Sequence::create(CallFunc::create([&] { n->stopAllActions(); }),
                                  CallFunc::create([&] { ++after; }), DelayTime::create(1),
                                  CallFunc::create([&] { ++after; })));
    tick(2.f);
    ticks(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    // The move was started before the sequence, so it updates first and covers its full second
    // before the stop arrives.
    EXPECT_EQ(n->getPositionX(), 100.f);  // stepped before the sequence ran
}

TEST_F(ActionTest, StoppingTheRunningSequenceByHandleInsideItsStep) {
    Node* n = addNode();
    int calls = 0;
    Action* seq = nullptr;
    // The callback reads `seq` by reference. That works because it first runs in `tick`, after
    // this assignment.
    seq = n->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.1f), CallFunc::create([&] {
            ++calls;
            n->stopAction(seq);
        }),
        CallFunc::create([&] { ++calls; }))));
    tick(1.f);  // ten repetitions fall due, but the first stops it
    // Unstopped, ten laps with two call steps each would give 20. One means that neither the rest
    // of the lap nor another lap ran.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, NodeRemovedByItsOwnCallStepLivesUntilTheStepReturns) {
    Node* n = addNode();
    PoolManager::drain();  // only the scene holds the node now
    bool sawAlive = false;
    n->runAction(CallFuncN::create([&](Node* self) {
        self->removeFromParent();
        // Without the manager's hold the node would be freed here.
        sawAlive = self->getParent() == nullptr && self->getReferenceCount() > 0;
        self->setPosition(1, 1);
    }));
    tick();
    // `n` may already be freed after the first tick, so the checks use the flag and the scene;
    // this tick shows that the manager no longer works on the node.
    tick();
    EXPECT_TRUE(sawAlive);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, RemoveSelfLetsTheSequenceFinishItsTickThenRemoves) {
    Node* n = addNode();
    RefPtr<Node> watch(n);
    bool called = false;
    bool hadParentDuringCall = false;
    n->runAction(Sequence::create(MoveTo::create(0.3f, Vec2(10, 10)), RemoveSelf::create(),
                                  CallFunc::create([&] {
                                      called = true;
                                      hadParentDuringCall = watch->getParent() != nullptr;
                                  })));
    // 0.5 s covers the 0.3 s move, so the removal and the call step fall due together.
    tick(0.5f);
    EXPECT_TRUE(called);
    // The removal is put off until the sequence has been stepped, so a call after it in the same
    // tick still finds the parent.
    EXPECT_TRUE(hadParentDuringCall);
    EXPECT_EQ(watch->getParent(), nullptr);
    EXPECT_EQ(watch->getNumberOfRunningActions(), 0u);
    // Scene, action manager and pool have all released the node; a higher count would mean a
    // leaked reference.
    EXPECT_EQ(watch->getReferenceCount(), 1u);  // only our handle is left
}

TEST_F(ActionTest, RemoveSelfOnANodeAlreadyRemovedIsHarmless) {
    Node* n = addNode();
    // The callback detaches the node before the put-off removal is carried out, which then meets a
    // node with no parent.
    n->runAction(Sequence::create(RemoveSelf::create(), CallFuncN::create([](Node* self) {
                                      self->removeFromParent();
                                  })));
    tick();
    tick();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, ReversesAndClonesAreIndependent) {
    Node* n = addNode();
    MoveBy* move = MoveBy::create(1, Vec2(10, 4));
    // `move` itself is not run; the clone and the reverse carry their own progress, so one
    // template can supply both steps.
    n->runAction(Sequence::create(move->clone(), move->reverse()));
    tick(1.f);
    EXPECT_EQ(n->getPosition(), Vec2(10, 4));
    tick(1.f);
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
    // A move to a fixed point knows no way back, so there is no reverse. One such step denies it
    // to a whole sequence, as the next check shows.
    EXPECT_EQ(MoveTo::create(1, Vec2())->reverse(), nullptr);
    EXPECT_EQ(Sequence::create(MoveBy::create(1, Vec2()), MoveTo::create(1, Vec2()))->reverse(), nullptr);
    // The reverse of a fade-in is a fade to 0.
    FadeTo* back = FadeIn::create(1)->reverse();
    n->runAction(back);
    tick(1.f);
    EXPECT_EQ(n->getOpacity(), 0);
}

}  // namespace
}  // namespace engine::testing

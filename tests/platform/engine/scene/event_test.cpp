/*
 * Checks the order in which touch and key events reach listeners, and what claiming, swallowing,
 * stopping, disabling or removing a listener does to that order. Tests attach listeners to nodes
 * or fixed priorities, queue input on the director and then tick, which delivers the queued events
 * in order. Handlers append to a log, and comparing the whole log catches missing calls as well as
 * extra or misplaced ones. Some tests swap a handler after registration, which works because the
 * listener object stays the same.
 */
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/scene/EventListener.h"
#include "platform/engine/scene/Touch.h"
#include "SceneTestSupport.h"

namespace engine::testing {
namespace {

// Base for the touch tests. Its handlers share one log through the captured fixture pointer, so
// entries from different listeners interleave in the order they were called.
class EventTest : public SceneTest {
protected:
    // A listener on `node` that logs "<name>:<phase>" and claims as told.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
        // The returned pointer lets a test replace single handlers or disable the listener after
        // it has been registered.
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The name is captured by value because the parameter often refers to a temporary string
        // that ends with the call to listen. The return value is the claim: false means no moved
        // or ended call follows for this touch.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            calls.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { calls.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { calls.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { calls.push_back(name + ":cancelled"); };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    // Both events are queued before the one tick, so a claiming listener logs began and ended,
    // while a declining one logs just began.
    void tap(int id = 0, Vec2 at = Vec2(10, 10)) {
        director->queueTouchBegan(id, at);
        director->queueTouchEnded(id, at);
        tick();
    }
    // Filled across ticks and not emptied between them, so a test with several taps compares the
    // combined log unless it clears this first.
    std::vector<std::string> calls;
};

// Dispatch runs in reverse drawing order. Drawing goes back, child, under, front, because a child
// with negative z is drawn before its own parent but still within that parent's subtree.
TEST_F(EventTest, TheNodeDrawnOnTopIsAskedFirst) {
    Node* back = addNode();
    Node* front = addNode();
    Node* child = Node::create();
    Node* under = Node::create();
    back->addChild(child);      // z 0: above `back`, below `front`
    front->addChild(under, -1);  // below `front`, above `back`'s subtree
    for (auto [node, name] : {std::pair<Node*, const char*>{back, "back"}, {front, "front"},
                              {child, "child"}, {under, "under"}}) {
        // Declining without swallowing lets the touch travel through all four listeners, which
        // exposes the full order.
        listen(node, name, false, false);
    }
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"front:began", "under:began", "child:began", "back:began"}));
}

TEST_F(EventTest, LocalZOrderOverridesInsertionOrder) {
    Node* a = addNode();
    Node* b = addNode();
    // Without this, b would be on top as the later sibling; z 5 against the default lifts a above
    // it.
    a->setLocalZOrder(5);
    listen(a, "a", false, false);
    listen(b, "b", false, false);
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:began", "b:began"}));
}

struct SwallowCase {
    const char* name;
    // What the top listener's began handler returns.
    bool topClaims;
    // Takes effect just when topClaims is also true; a declined touch goes on to the lower
    // listener.
    bool topSwallows;
    std::vector<std::string> expected;
};

class SwallowTest : public EventTest, public ::testing::WithParamInterface<SwallowCase> {};

// The bottom listener claims in each case, so its entries vanish only if the top one keeps the
// touch from it. The top node is added later and is therefore asked first.
TEST_P(SwallowTest, OnlyClaimersFollowAndSwallowersStopLowerOnes) {
    const SwallowCase& c = GetParam();
    Node* bottom = addNode();
    Node* top = addNode();
    listen(bottom, "bottom", true, false);
    listen(top, "top", c.topClaims, c.topSwallows);
    director->queueTouchBegan(0, Vec2(1, 1));
    director->queueTouchMoved(0, Vec2(2, 2));
    director->queueTouchEnded(0, Vec2(3, 3));
    tick();
    EXPECT_EQ(calls, c.expected);
}

// With a claim but no swallow, both listeners follow the touch and the phases interleave: both get
// began, then both moved, then both ended.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwallowTest,
    ::testing::Values(
        SwallowCase{"claimAndSwallow", true, true, {"top:began", "top:moved", "top:ended"}},
        SwallowCase{"claimWithoutSwallow",
                    true,
                    false,
                    {"top:began", "bottom:began", "top:moved", "bottom:moved", "top:ended", "bottom:ended"}},
        // Swallowing only applies to claimed touches.
        SwallowCase{"declineWhileSwallowing",
                    false,
                    true,
                    {"top:began", "bottom:began", "bottom:moved", "bottom:ended"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Claims are kept per touch id. Finger 2 is declined at began, so its move is dropped; id 7 has no
// began to belong to; that leaves the single move of finger 1.
TEST_F(EventTest, EachTouchIdIsDispatchedOnItsOwn) {
    Node* n = addNode();
    std::vector<int> moved;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch* t, Event*) { return t->getID() == 1; };  // claims only finger 1
    l->onTouchMoved = [&](Touch* t, Event*) { moved.push_back(t->getID()); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    director->queueTouchBegan(1, Vec2(0, 0));
    director->queueTouchBegan(2, Vec2(5, 5));
    director->queueTouchMoved(2, Vec2(6, 6));
    director->queueTouchMoved(1, Vec2(1, 1));
    director->queueTouchMoved(7, Vec2(1, 1));  // never began
    tick();
    EXPECT_EQ(moved, (std::vector<int>{1}));
}

// Start stays at the first point while previous trails the current one by an event: at ended it
// holds (2, 2) from the move, not the start.
TEST_F(EventTest, TouchCarriesStartPreviousAndCurrentLocations) {
    Node* n = addNode();
    Vec2 start, previous, now;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchEnded = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        now = t->getLocation();
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    director->queueTouchBegan(0, Vec2(1, 1));
    director->queueTouchMoved(0, Vec2(2, 2));
    director->queueTouchEnded(0, Vec2(3, 3));
    tick();
    EXPECT_EQ(start, Vec2(1, 1));
    EXPECT_EQ(previous, Vec2(2, 2));
    EXPECT_EQ(now, Vec2(3, 3));
}

TEST_F(EventTest, ListenersOutsideTheRunningSceneAreSkipped) {
    // The detached node and the second scene have no parent to own them, so these references keep
    // them alive through the tick.
    RefPtr<Node> detached(Node::create());
    RefPtr<Scene> other(Scene::create());
    Node* inOther = Node::create();
    other->addChild(inOther);
    // These two would claim and swallow, so asking either would add log entries and could keep the
    // touch from the listener in the running scene.
    listen(detached.get(), "detached", true, true);
    listen(inOther, "other", true, true);
    Node* here = addNode();
    listen(here, "here", false, false);
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"here:began"}));
}

TEST_F(EventTest, DisabledListenersAndHandlerlessOnesAreSkipped) {
    Node* n = addNode();
    // It would claim and swallow if asked, so the entry from the other listener also shows that a
    // disabled one does not block the touch.
    listen(n, "off", true, true)->setEnabled(false);
    auto* empty = EventListenerTouchOneByOne::create();
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(empty, n);
    // A listener without any handler is refused at registration, so handlers must be set before
    // the listener is added.
    EXPECT_FALSE(empty->isRegistered());
    listen(addNode(), "on", false, false);
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"on:began"}));
}

TEST_F(EventTest, FixedPrioritiesSurroundTheSceneGraph) {
    // Logs the bare name and declines, so the touch passes on to the next priority.
    auto fixed = [&](int priority, std::string name) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, name](Touch*, Event*) {
            calls.push_back(name);
            return false;
        };
        director->getEventDispatcher()->addEventListenerWithFixedPriority(l, priority);
    };
    // Added out of order on purpose of the check: 5, -1, the node's listener, then -9. The
    // expected log is sorted, with negative priorities before the scene graph and positive ones
    // after it.
    fixed(5, "plus5");
    fixed(-1, "minus1");
    auto* l = listen(addNode(), "graph", false, false);
    // Replaces the handler set by listen, so that this entry has no phase suffix, like the fixed
    // ones.
    l->onTouchBegan = [this](Touch*, Event*) {
        calls.push_back("graph");
        return false;
    };
    fixed(-9, "minus9");
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"minus9", "minus1", "graph", "plus5"}));
}

TEST_F(EventTest, ListenerRemovedDuringDispatchIsSkippedSafely) {
    Node* bottom = addNode();
    Node* top = addNode();
    EventListenerTouchOneByOne* lower = listen(bottom, "bottom", false, false);
    auto* upper = listen(top, "top", false, false);
    // The top listener is asked first, so the removal happens while the lower one is still waiting
    // for its turn in the same event.
    upper->onTouchBegan = [&, lower](Touch*, Event*) {
        calls.push_back("top:began");
        director->getEventDispatcher()->removeEventListener(lower);
        return false;
    };
    tap();
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"top:began", "top:began"}));
}

TEST_F(EventTest, ListenerRemovedAndAddedAgainDuringDispatchIsCalledOnce) {
    Node* n = addNode();
    EventListenerTouchOneByOne* l = listen(n, "n", false, false);
    // Re-registering puts the listener back while the touch is still being dispatched. It must not
    // be asked a second time for that touch, so two taps give two entries, not more.
    l->onTouchBegan = [&, l](Touch*, Event*) {
        calls.push_back("n:began");
        EventDispatcher* d = director->getEventDispatcher();
        d->removeEventListener(l);
        d->addEventListenerWithSceneGraphPriority(l, n);
        return false;
    };
    tap();
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"n:began", "n:began"}));
    // Each removal is matched by one addition, so repeated taps neither pile up registrations nor
    // lose the listener.
    EXPECT_EQ(director->getEventDispatcher()->getListenerCount(), 1u);
    n->removeFromParent();
    EXPECT_EQ(director->getEventDispatcher()->getListenerCount(), 0u);
}

TEST_F(EventTest, NodeDestroyedDuringDispatchIsHandledSafely) {
    Node* victim = addNode();
    Node* top = addNode();
    // Drops the references still pending in the pool; otherwise removeFromParent would not destroy
    // the nodes during the handler.
    PoolManager::drain();  // the scene is the only owner now
    listen(victim, "victim", false, false);
    auto* self = listen(top, "top", true, true);
    self->onTouchBegan = [&, victim](Touch*, Event*) {
        calls.push_back("top:began");
        victim->removeFromParent();  // frees it and its listener
        top->removeFromParent();     // its own node: kept until this handler returns
        return true;
    };
    // The handler claims the touch, yet no ended entry follows, because its listener went away
    // with the node. The second tap finds no listener left.
    tap();
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"top:began"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Keys have no claim step: both listeners get the release, the one on the later added node first,
// hence b before a. The numeric value of the back key is pinned as well.
TEST_F(EventTest, KeyboardReachesEveryListenerAndBackIsSix) {
    EXPECT_EQ(static_cast<int>(EventKeyboard::KeyCode::KEY_BACK), 6);
    std::vector<std::string> keys;
    for (const char* name : {"a", "b"}) {
        auto* k = EventListenerKeyboard::create();
        // The captured name points to a string literal, so it stays valid after the loop moves on.
        k->onKeyReleased = [&keys, name](EventKeyboard::KeyCode code, Event*) {
            keys.push_back(std::string(name) + std::to_string(static_cast<int>(code)));
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(k, addNode());
    }
    director->queueKeyPressed(EventKeyboard::KeyCode::KEY_BACK);  // no pressed handler: ignored
    director->queueKeyReleased(EventKeyboard::KeyCode::KEY_BACK);
    tick();
    EXPECT_EQ(keys, (std::vector<std::string>{"b6", "a6"}));
}

// Taking a node out of the scene also unregisters its listener, with no explicit call to the
// dispatcher.
TEST_F(EventTest, CleanupRemovesTheNodesListeners) {
    Node* n = addNode();
    listen(n, "n", true, true);
    EXPECT_EQ(director->getEventDispatcher()->getListenerCount(), 1u);
    n->removeFromParent();
    EXPECT_EQ(director->getEventDispatcher()->getListenerCount(), 0u);
}

TEST_F(EventTest, ATouchKeptByAHandlerIsNotReusedForTheNextOne) {
    Node* n = addNode();
    RefPtr<Touch> kept;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        // Holds the first touch only; later taps reach the handler but leave the kept one in
        // place.
        if (!kept) kept = t;
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    tap(0, Vec2(1, 1));
    tap(0, Vec2(9, 9));
    tap(0, Vec2(5, 5));
    // Stops the test before the null pointer would be used if the handler had not run.
    ASSERT_TRUE(kept);
    // If the dispatcher had recycled the object for the same id, this would read (9, 9) or (5, 5).
    EXPECT_EQ(kept->getLocation(), Vec2(1, 1));
}

// A second began for a live id replaces the earlier touch without a cancelled or ended call. One
// ended then closes the id, so the log has two began entries and one ended.
TEST_F(EventTest, RepeatedBeganWithoutEndStartsAFreshTouch) {
    Node* n = addNode();
    listen(n, "n", true, true);
    director->queueTouchBegan(0, Vec2());
    director->queueTouchBegan(0, Vec2());
    director->queueTouchEnded(0, Vec2());
    director->queueTouchEnded(0, Vec2());  // already ended: ignored
    tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"n:began", "n:began", "n:ended"}));
}

// A listener that stops the event in one phase keeps every lower listener
// from that event; the next event goes out afresh.
struct StopCase {
    const char* name;
    // The phase in which the top listener stops the event; in the other phases it just logs.
    EventTouch::EventCode stopsIn;
    std::vector<std::string> expected;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

// Runs the same three-event touch once for each phase to stop in, using the shared listeners and
// log.
class StopPropagationTest : public EventTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopPropagationTest, LowerListenersDoNotGetTheStoppedTouch) {
    const StopCase& c = GetParam();
    Node* bottom = addNode();
    Node* top = addNode();
    listen(bottom, "bottom", true, false);
    auto* upper = listen(top, "top", true, false);  // claims, never swallows
    // Builds a handler for one phase. The code and phase are captured by value because they are
    // parameters of this outer lambda and end when it returns.
    auto stopIn = [&](EventTouch::EventCode code, const char* phase) {
        return [this, &c, code, phase](Touch*, Event* event) {
            calls.push_back(std::string("top:") + phase);
            if (c.stopsIn == code) event->stopPropagation();
        };
    };
    // Written out separately because a began handler must return the claim, which the handlers
    // from stopIn do not.
    upper->onTouchBegan = [this, &c](Touch*, Event* event) {
        calls.push_back("top:began");
        if (c.stopsIn == EventTouch::EventCode::BEGAN) event->stopPropagation();
        return true;
    };
    upper->onTouchMoved = stopIn(EventTouch::EventCode::MOVED, "moved");
    upper->onTouchEnded = stopIn(EventTouch::EventCode::ENDED, "ended");
    director->queueTouchBegan(0, Vec2(1, 1));
    director->queueTouchMoved(0, Vec2(2, 2));
    director->queueTouchEnded(0, Vec2(3, 3));
    tick();
    EXPECT_EQ(calls, c.expected);
    // The stop belonged to that touch only.
    calls.clear();
    // The top listener now declines and stops nothing, so for the new touch id it gets began
    // alone, while the bottom one claims and sees the touch through.
    upper->onTouchBegan = [this](Touch*, Event*) {
        calls.push_back("top:began");
        return false;
    };
    tap(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"top:began", "bottom:began", "bottom:ended"}));
}

// A stop holds for one event: in the moved case the bottom listener misses the move but, having
// claimed at began, still gets ended.
INSTANTIATE_TEST_SUITE_P(
    Phases, StopPropagationTest,
    ::testing::Values(
        // Stopped at its start: the lower listener never sees nor claims the touch.
        StopCase{"began", EventTouch::EventCode::BEGAN, {"top:began", "top:moved", "top:ended"}},
        StopCase{"moved",
                 EventTouch::EventCode::MOVED,
                 {"top:began", "bottom:began", "top:moved", "top:ended", "bottom:ended"}},
        StopCase{"ended",
                 EventTouch::EventCode::ENDED,
                 {"top:began", "bottom:began", "top:moved", "bottom:moved", "top:ended"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Stopping and claiming are independent. The top listener returns false, yet the lower one is
// never asked; with no claimer, the ended event is delivered to nobody.
TEST_F(EventTest, TouchStoppedByADecliningListenerStillStopsHere) {
    Node* bottom = addNode();
    Node* top = addNode();
    listen(bottom, "bottom", true, true);
    auto* upper = listen(top, "top", false, false);
    upper->onTouchBegan = [this](Touch*, Event* event) {
        calls.push_back("top:began");
        event->stopPropagation();
        return false;
    };
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"top:began"}));
}

TEST_F(EventTest, ADialogThatStopsTheBackKeyKeepsItFromTheScreenBelow) {
    std::vector<std::string> keys;
    // The listener's node sets its place in the order, and stops decides whether lower listeners
    // get the key.
    auto keyListener = [&](Node* node, const std::string& name, bool stops) {
        auto* k = EventListenerKeyboard::create();
        auto handler = [&keys, name, stops](const char* phase) {
            // Name and stops are copied into the innermost handler because the parameters they
            // come from are gone once keyListener returns. The key list is held by reference and
            // must outlive the ticks.
            return [&keys, name, stops, phase](EventKeyboard::KeyCode, Event* event) {
                keys.push_back(name + ":" + phase);
                if (stops) event->stopPropagation();
            };
        };
        k->onKeyPressed = handler("pressed");
        k->onKeyReleased = handler("released");
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(k, node);
        return k;
    };
    Node* screen = addNode();
    Node* dialog = Node::create();
    screen->addChild(dialog);  // drawn above the screen
    keyListener(screen, "screen", false);
    auto* onDialog = keyListener(dialog, "dialog", true);
    director->queueKeyPressed(EventKeyboard::KeyCode::KEY_BACK);
    director->queueKeyReleased(EventKeyboard::KeyCode::KEY_BACK);
    tick();
    EXPECT_EQ(keys, (std::vector<std::string>{"dialog:pressed", "dialog:released"}));
    // Once the dialog lets keys pass, the screen gets the next press.
    keys.clear();
    // The pressed handler still stops its event, but only a release is queued next, so this
    // replacement alone decides whether the screen is reached.
    onDialog->onKeyReleased = [&keys](EventKeyboard::KeyCode, Event*) { keys.push_back("dialog:released"); };
    director->queueKeyReleased(EventKeyboard::KeyCode::KEY_BACK);
    tick();
    EXPECT_EQ(keys, (std::vector<std::string>{"dialog:released", "screen:released"}));
    // A fixed listener below 0 comes first and may stop the key for everyone.
    keys.clear();
    auto* first = EventListenerKeyboard::create();
    first->onKeyReleased = [&keys](EventKeyboard::KeyCode, Event* event) {
        keys.push_back("first:released");
        event->stopPropagation();
    };
    // Priority -1 runs before the scene graph, so this stop keeps the key from both the dialog and
    // the screen.
    director->getEventDispatcher()->addEventListenerWithFixedPriority(first, -1);
    director->queueKeyReleased(EventKeyboard::KeyCode::KEY_BACK);
    tick();
    EXPECT_EQ(keys, (std::vector<std::string>{"first:released"}));
}

}  // namespace
}  // namespace engine::testing

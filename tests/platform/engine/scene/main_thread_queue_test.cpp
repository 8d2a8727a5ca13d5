// Tasks posted to the main thread: run by the director at the start of the
// next tick, in order, before queued input; never earlier, never twice.
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/scene/EventListener.h"
#include "tests/platform/engine/scene/SceneTestSupport.h"

namespace engine::testing {
namespace {

// Each test hands closures to the director, advances frames with tick(), and checks what ran
// through a log the closures write to. Most tests use the fixture's order vector for that, filled
// by post(), so one comparison shows both which tasks ran and in what sequence. Checks before a
// tick show that posting alone runs nothing, and checks after a second tick show what was carried
// over.
class MainThreadQueueTest : public SceneTest {
protected:
    void post(const std::string& name) {
        // The name is copied into the closure because the task runs in a later tick, when the
        // caller's string may be gone.
        director->postToMainThread([this, name] { order.push_back(name); });
    }
    std::vector<std::string> order;
};

TEST_F(MainThreadQueueTest, TasksRunAtTheNextTickInOrderBeforeQueuedInput) {
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode, Event*) { order.push_back("key"); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);

    // The key is queued before either task yet is expected last, so the order comes from the
    // phases of a tick and not from arrival.
    director->queueKeyReleased(EventKeyboard::KeyCode::KEY_BACK);
    post("a");
    post("b");
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(director->getMainThreadQueue()->pendingCount(), 2u);
    tick();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "key"}));
    tick();
    EXPECT_EQ(order.size(), 3u);  // each ran once
    director->postToMainThread(nullptr);  // ignored
    EXPECT_EQ(director->getMainThreadQueue()->pendingCount(), 0u);
}

TEST_F(MainThreadQueueTest, ATaskPostedByATaskWaitsForTheNextTick) {
    director->postToMainThread([this] {
        order.push_back("first");
        // This post happens while the queue is being run. A tick that kept going until the queue
        // was empty would log both names at once and fail the first check below.
        post("second");
    });
    tick();
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    tick();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(MainThreadQueueTest, TasksFromOtherThreadsKeepEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kTasks = 200;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t, &seen] {
            // The worker threads only post. The push_back runs inside tick() on the main thread,
            // so the seen vectors need no lock.
            for (int i = 0; i < kTasks; ++i) director->postToMainThread([t, i, &seen] { seen[t].push_back(i); });
        });
    }
    // Joining first guarantees that all 4 x 200 = 800 tasks are queued before the single tick
    // below.
    for (std::thread& thread : threads) thread.join();
    for (const auto& s : seen) EXPECT_TRUE(s.empty());  // nothing runs before the tick
    tick();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kTasks)) << "thread " << t;
        for (int i = 0; i < kTasks; ++i) EXPECT_EQ(seen[t][i], i) << "thread " << t;
    }
}

// A task may change scene state; what it starts first advances a tick later,
// as for an input handler.
TEST_F(MainThreadQueueTest, ATaskMayAddNodesAndScheduleWork) {
    Node* added = nullptr;
    int calls = 0;
    // The closures capture locals by reference, which holds because the thread is joined here and
    // the ticks run before the test returns.
    std::thread([&] {
        director->postToMainThread([&] {
            added = Node::create();
            scene->addChild(added);
            added->schedule([&](float) { ++calls; }, "count");
        });
    }).join();
    tick();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getParent(), scene);
    EXPECT_EQ(calls, 0);
    tick();
    EXPECT_EQ(calls, 1);
}

TEST_F(MainThreadQueueTest, TasksWaitWhileStoppedAndAreDroppedByEndAndReset) {
    director->stopAnimation();
    post("stopped");
    tick();
    EXPECT_TRUE(order.empty());
    director->startAnimation();
    tick();
    EXPECT_EQ(order, std::vector<std::string>{"stopped"});

    // Dropped tasks free what they hold.
    auto held = std::make_shared<int>(1);
    // The closure's copy raises the use count to 2, so a count of 1 afterwards proves the task was
    // destroyed and not just skipped.
    director->postToMainThread([held] {});
    Director::resetForTests();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(director->getMainThreadQueue()->pendingCount(), 0u);

    director->postToMainThread([held] {});
    director->end();
    tick();  // purges instead of running
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace engine::testing

// Threads the JVM does not know are attached on demand and detached when
// they end.
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/jni/JniCall.h"
#include "tests/platform/jni/JvmTest.h"

using namespace engine;

namespace {

constexpr JniStaticMethod kTwice{"com/taviolab/stub/Probe", "twice", "(I)I"};

using JniThreads = JvmTest;

TEST_F(JniThreads, CallerThreadIsAlreadyAttachedAndStaysSo) {
    EXPECT_EQ(JniHelper::getEnv(), env);
    EXPECT_EQ(JniCall::call<int>(kTwice, 5), 10);
    // The count covers threads the bridge attached itself, and this one was attached before the
    // bridge was asked.
    EXPECT_EQ(JniHelper::attachedThreadCount(), 0);
}

TEST_F(JniThreads, NativeThreadIsAttachedForItsCallsAndDetachedWhenItEnds) {
    int result = 0;
    // Starts at -1 so that a worker that never got this far cannot be mistaken for a count of 0.
    int attachedInside = -1;
    bool sameEnvOnSecondAsk = false;
    std::thread worker([&] {
        result = JniCall::call<int>(kTwice, 21);
        // Read inside the worker, after its first call has attached it; once the thread ends the
        // count is back at 0.
        attachedInside = JniHelper::attachedThreadCount();
        sameEnvOnSecondAsk = JniHelper::getEnv() == JniHelper::getEnv();
    });
    worker.join();  // thread-exit handlers have run once join returns
    EXPECT_EQ(result, 42);
    EXPECT_EQ(attachedInside, 1);
    EXPECT_TRUE(sameEnvOnSecondAsk);
    EXPECT_EQ(JniHelper::attachedThreadCount(), 0);
}

// The workers wait at a gate so that their first calls, which attach them, fall as close together
// as possible. Both waits give up after 10 seconds, so a thread that fails to start cannot hang
// the run.
TEST_F(JniThreads, SeveralThreadsAtOnce) {
    constexpr int kThreads = 8;
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::atomic<int> correct{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            ++ready;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!go && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
            // Each thread has its own range of numbers: thread 3 sends 300 to 349 and expects 600
            // to 698, so an answer that reached the wrong thread would not be counted.
            for (int i = 0; i < 50; ++i)
                if (JniCall::call<int>(kTwice, t * 100 + i) == 2 * (t * 100 + i)) ++correct;
        });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ready < kThreads && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    go = true;
    // Joining comes before the checks because threads detach as they end, and because the workers
    // use this function's local variables.
    for (auto& w : workers) w.join();
    EXPECT_EQ(correct, kThreads * 50);
    EXPECT_EQ(JniHelper::attachedThreadCount(), 0);
    EXPECT_EQ(reports.count(), 0u);
}

}  // namespace

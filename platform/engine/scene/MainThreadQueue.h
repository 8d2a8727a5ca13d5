#pragma once
// Tasks handed to the main thread from any thread. The director runs them at
// the start of its next tick, in the order posted; a task posted while the
// queue runs waits for the tick after. This queue is the only way work from
// another thread reaches scene state.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    // Any thread. An empty task is ignored.
    void post(std::function<void()> task);
    // Main thread: runs the tasks posted before the call. Answers how many ran.
    size_t runPosted();
    // Any thread.
    size_t pendingCount() const;
    // Drops the waiting tasks (main thread; their captures are freed here).
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _tasks;
    std::vector<std::function<void()>> _running;  // main thread only
    bool _inRun = false;                          // main thread only
};

}  // namespace engine

#include "platform/engine/scene/MainThreadQueue.h"

#include <utility>

namespace engine {

void MainThreadQueue::post(std::function<void()> task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(_mutex);
    _tasks.push_back(std::move(task));
}

// Tasks run outside the lock, so a task may post again (for the next tick).
size_t MainThreadQueue::runPosted() {
    if (_inRun) return 0;  // a task that runs the queue itself waits for the tick
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_tasks.empty()) return 0;
        _running.swap(_tasks);
    }
    _inRun = true;
    const size_t count = _running.size();
    for (std::function<void()>& task : _running) {
        std::function<void()> run = std::move(task);
        run();
    }
    _running.clear();
    _inRun = false;
    return count;
}

size_t MainThreadQueue::pendingCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _tasks.size();
}

void MainThreadQueue::clear() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        dropped.swap(_tasks);
    }
}

}  // namespace engine

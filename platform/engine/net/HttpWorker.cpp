/*
 * Runs queued jobs one after another on a thread that the first enqueue() starts. Both sides work
 * on a Shared block: its mutex guards the queue, the count and the ended flag, `wake` rouses the
 * thread, and `changed` tells waiters of progress. stop() empties the queue, raises the stop flag
 * that transports also watch, and then joins the thread or lets it go.
 */
#include "platform/engine/net/HttpWorker.h"

#include <system_error>
#include <utility>

#include "platform/engine/base/Log.h"
#include "platform/engine/scene/Director.h"

namespace engine {

HttpWorker::~HttpWorker() { stop(std::chrono::milliseconds(0)); }

bool HttpWorker::enqueue(Job job) {
    if (_shared->stop.load()) return false;
    // If the thread cannot start, the job is not queued, and the next enqueue() tries again.
    if (!_thread.joinable()) {
        try {
            _thread = std::thread(run, _shared);
        } catch (const std::system_error& e) {
            log("HttpClient: could not start the worker thread: %s", e.what());
            return false;
        }
    }
    {
        std::lock_guard<std::mutex> lock(_shared->mutex);
        _shared->jobs.push_back(std::move(job));
        ++_shared->unfinished;
    }
    _shared->wake.notify_one();
    return true;
}

bool HttpWorker::stop(std::chrono::milliseconds wait) {
    std::deque<Job> dropped;  // freed here, on the caller's thread
    {
        std::lock_guard<std::mutex> lock(_shared->mutex);
        // Set under the mutex, so the worker cannot test its wait condition, miss the flag and
        // then sleep through the wake-up.
        _shared->stop.store(true);
        dropped.swap(_shared->jobs);
        // The job in flight stays counted: with 3 queued and 1 running, 4 becomes 1.
        _shared->unfinished -= dropped.size();
    }
    _shared->wake.notify_all();
    if (!dropped.empty()) log("HttpClient: %zu queued request(s) dropped at shutdown", dropped.size());
    // Either no thread was started or an earlier stop() has already joined or detached it.
    if (!_thread.joinable()) return true;
    bool ended;
    {
        std::unique_lock<std::mutex> lock(_shared->mutex);
        // A std::thread join has no time limit, so the wait is on the flag run() sets last.
        ended = _shared->changed.wait_for(lock, wait, [&] { return _shared->ended; });
    }
    if (ended) {
        _thread.join();
    } else {
        log("HttpClient: the worker did not end within %lld ms; left to end on its own",
            static_cast<long long>(wait.count()));
        // Destroying a std::thread that is still joinable would terminate the process. The
        // detached thread keeps Shared alive through its own pointer.
        _thread.detach();
    }
    return ended;
}

void HttpWorker::run(std::shared_ptr<Shared> shared) {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->stop.load() || !shared->jobs.empty(); });
            // Stop is tested before the queue, so it wins over waiting jobs.
            if (shared->stop.load()) break;
            job = std::move(shared->jobs.front());
            shared->jobs.pop_front();
        }
        // Done without the mutex, so enqueue() and stop() need not wait for a transfer.
        perform(*shared, job);
        job = Job();  // the transport and the answer go before the job counts as done
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            --shared->unfinished;
        }
        shared->changed.notify_all();
    }
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->ended = true;
    }
    shared->changed.notify_all();
}

// The request's address may hold secrets: only its tag is logged.
void HttpWorker::perform(Shared& shared, Job& job) {
    HttpResponse response;
    if (job.transport) {
        response = job.transport->perform(job.request, shared.stop);
    } else {
        response.errorText = "no transport";
    }
    // Set here too, so the tag is right whatever the transport returned.
    response.tag = job.request.tag;
    if (shared.stop.load()) return;
    if (!response.succeeded) {
        log("HttpClient: request \"%s\" failed: %s", job.request.tag.c_str(), response.errorText.c_str());
    }
    if (!job.answer) return;
    Director::getInstance()->postToMainThread(
        [answer = std::move(job.answer), response = std::move(response)] { answer(response); });
}

}  // namespace engine

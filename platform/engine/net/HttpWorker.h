#pragma once
// The HTTP client's one worker thread: performs jobs in the order queued,
// each through its own transport, and hands an answer that is wanted to the
// director's main-thread queue. It sees plain data only; its state is
// shared with the thread, so a thread left running after stop() (a transport
// that ignores the stop flag) touches nothing that is gone.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/engine/net/HttpTransport.h"

namespace engine {

class HttpWorker {
public:
    struct Job {
        HttpRequestData request;
        std::shared_ptr<HttpTransport> transport;
        // Run on the main thread with the answer; empty: nothing is posted.
        std::function<void(const HttpResponse&)> answer;
    };

    HttpWorker() = default;
    ~HttpWorker();  // stops without waiting, if stop() was not called
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // Starts the thread on first use. False once stopped, or when no thread
    // could be started.
    bool enqueue(Job job);
    // Drops the queued jobs, aborts the one in flight and waits at most
    // `wait` for the thread to end. Answers whether it ended in time (if
    // not, it is left to end on its own). Nothing is posted after this.
    bool stop(std::chrono::milliseconds wait);

private:
    friend struct HttpClientTestAccess;

    struct Shared {
        std::mutex mutex;
        std::condition_variable wake;     // a job arrived, or stop
        std::condition_variable changed;  // a job finished, or the thread ended
        std::deque<Job> jobs;
        size_t unfinished = 0;            // queued plus in flight
        std::atomic<bool> stop{false};
        bool ended = false;
    };

    static void run(std::shared_ptr<Shared> shared);
    static void perform(Shared& shared, Job& job);

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
    std::thread _thread;
};

}  // namespace engine

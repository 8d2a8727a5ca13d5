#pragma once
// Test access to the HTTP client's worker (befriended by the client and the
// worker): wait until what was sent has been performed, and see how many
// requests still wait for their answer.
#include <chrono>
#include <cstddef>
#include <mutex>

#include "platform/engine/net/HttpClient.h"

namespace engine {

struct HttpClientTestAccess {
    // True once every request sent so far has been performed and its answer
    // (if one is wanted) is waiting in the director's main-thread queue.
    static bool waitUntilIdle(std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) {
        HttpWorker::Shared& shared = *HttpClient::getInstance()->_worker._shared;
        std::unique_lock<std::mutex> lock(shared.mutex);
        return shared.changed.wait_for(lock, timeout, [&] { return shared.unfinished == 0; });
    }
    static size_t awaitingCount() { return HttpClient::getInstance()->_awaiting->requests.size(); }
};

}  // namespace engine

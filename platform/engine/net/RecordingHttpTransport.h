#pragma once
// A transport for tests: records every request in the order performed and
// answers one scripted response (by default a success with status 200 and an
// empty body). hold() makes later and waiting requests wait, unanswered,
// until release() or until the client stops. Thread-safe.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/net/HttpTransport.h"

namespace engine {

class RecordingHttpTransport : public HttpTransport {
public:
    HttpResponse perform(const HttpRequestData& request, const std::atomic<bool>& stop) override;

    // The answer to every request from now on (its tag is the request's).
    void setResponse(const HttpResponse& response);
    void hold();
    void release();

    std::vector<HttpRequestData> requests() const;  // recorded as each one starts
    std::vector<std::string> urls() const;
    size_t waitingCount() const;  // requests held right now
    // Waits until at least `count` requests have started; false on time-out.
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout) const;
    void clear();

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::vector<HttpRequestData> _requests;
    HttpResponse _response = defaultResponse();
    bool _holding = false;
    size_t _waiting = 0;

    static HttpResponse defaultResponse();
};

}  // namespace engine

#pragma once
// The engine's HTTP client. send() copies the request's data and queues it
// for the client's one worker thread, which performs requests in the order
// sent through the transport (libcurl unless another is set). A request
// with a response handler is kept until its answer has been handed to the
// handler on the main thread, at the start of a director tick; a request
// without one is not kept at all. Settings and the transport apply to
// requests sent after they change. Main thread only.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/engine/base/Ref.h"
#include "platform/engine/net/HttpRequest.h"
#include "platform/engine/net/HttpTransport.h"
#include "platform/engine/net/HttpWorker.h"

namespace engine {

struct HttpClientSettings {
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds totalTimeout{30000};
    size_t maxBodyBytes = 1u << 20;  // a longer answer fails instead of filling memory
};

class HttpClient {
public:
    static constexpr std::chrono::milliseconds kDefaultShutdownWait{2000};

    // Created on first use, with default settings and the libcurl transport.
    static HttpClient* getInstance();
    // Shuts the client down: queued requests are dropped, the transfer in
    // flight is aborted, answers not yet handed over are dropped, and the
    // worker is waited for at most `wait`. Answers whether it ended in time.
    // The next getInstance() makes a fresh client.
    static bool destroyInstance(std::chrono::milliseconds wait = kDefaultShutdownWait);

    void send(HttpRequest* request);

    // Time-outs of zero or less keep their default (a request is always bounded).
    void setSettings(const HttpClientSettings& settings);
    const HttpClientSettings& getSettings() const { return _settings; }
    // Null puts a libcurl transport back.
    void setTransport(std::shared_ptr<HttpTransport> transport);
    std::shared_ptr<HttpTransport> getTransport() const { return _transport; }

private:
    friend struct HttpClientTestAccess;

    // Requests waiting for their answer, by id. Answers reach it through a
    // weak handle, so one that arrives after shutdown finds nothing.
    struct Awaiting {
        std::map<uint64_t, RefPtr<HttpRequest>> requests;
    };

    HttpClient();
    ~HttpClient() = default;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static HttpClient*& instance();
    static void deliver(const std::weak_ptr<Awaiting>& awaiting, uint64_t id, const HttpResponse& response);
    HttpRequestData plainCopy(const HttpRequest& request) const;

    HttpClientSettings _settings;
    std::shared_ptr<HttpTransport> _transport;
    std::shared_ptr<Awaiting> _awaiting = std::make_shared<Awaiting>();
    uint64_t _nextId = 1;
    HttpWorker _worker;
};

}  // namespace engine

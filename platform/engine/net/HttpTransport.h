#pragma once
// What carries a request out: libcurl by default, a recording transport in
// tests. perform() runs on the client's worker thread and must end soon
// after `stop` turns true (the client is shutting down). Transports hold no
// engine objects and may be destroyed on the worker.
#include <atomic>

#include "platform/engine/net/HttpRequestData.h"
#include "platform/engine/net/HttpResponse.h"

namespace engine {

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual HttpResponse perform(const HttpRequestData& request, const std::atomic<bool>& stop) = 0;
};

}  // namespace engine

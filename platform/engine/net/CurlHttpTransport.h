#pragma once
// The default transport: one libcurl easy transfer per request, with
// certificate and host verification on, http and https only, no redirects,
// the request's connect and total time-outs, and a bounded answer. A
// transfer is aborted from curl's progress callback once `stop` is set.
#include "platform/engine/net/HttpTransport.h"

namespace engine {

class CurlHttpTransport : public HttpTransport {
public:
    // Initialises libcurl for the process on first construction (call it
    // on the main thread, before any worker runs).
    CurlHttpTransport();
    HttpResponse perform(const HttpRequestData& request, const std::atomic<bool>& stop) override;
};

}  // namespace engine

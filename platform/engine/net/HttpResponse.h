#pragma once
// What a request came to: plain data, safe to copy between threads.
#include <string>

namespace engine {

struct HttpResponse {
    bool succeeded = false;  // the transfer completed with a 2xx status
    long statusCode = 0;     // 0 when no answer arrived
    std::string errorText;   // why it did not succeed ("" when it did)
    std::string body;
    std::string tag;         // the request's tag
};

}  // namespace engine

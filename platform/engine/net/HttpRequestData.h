#pragma once
// The plain copy of a request that the worker and the transports see: no
// engine objects, no callbacks.
#include <chrono>
#include <cstddef>
#include <string>

namespace engine {

enum class HttpMethod { GET };

struct HttpRequestData {
    HttpMethod method = HttpMethod::GET;
    std::string url;  // holds the query, so it may hold secrets: never logged
    std::string tag;  // safe to log
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds totalTimeout{30000};
    size_t maxBodyBytes = 1u << 20;
};

}  // namespace engine

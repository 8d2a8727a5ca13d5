#pragma once
// One HTTP request, reference-counted like the other engine objects. The
// client copies what it needs when the request is sent and keeps the request
// itself only while an answer is due to its handler, so the caller may
// release it at once. Main thread only.
#include <functional>
#include <string>
#include <utility>

#include "platform/engine/base/Ref.h"
#include "platform/engine/net/HttpRequestData.h"
#include "platform/engine/net/HttpResponse.h"

namespace engine {

class HttpRequest : public Ref {
public:
    using Type = HttpMethod;
    // Runs on the main thread, at the start of a tick after the transfer ended.
    using ResponseCallback = std::function<void(const HttpResponse&)>;

    HttpRequest() = default;        // count 1: the caller releases it
    static HttpRequest* create();   // autoreleased

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }
    void setUrl(const std::string& url) { _url = url; }
    const std::string& getUrl() const { return _url; }
    void setTag(const std::string& tag) { _tag = tag; }
    const std::string& getTag() const { return _tag; }
    void setResponseCallback(ResponseCallback callback) { _callback = std::move(callback); }
    const ResponseCallback& getResponseCallback() const { return _callback; }

private:
    Type _type = Type::GET;
    std::string _url;
    std::string _tag;
    ResponseCallback _callback;
};

}  // namespace engine

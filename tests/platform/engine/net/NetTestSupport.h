#pragma once
// Shared fixture: a fresh HTTP client whose transport records, a clean
// director stepped by hand, and requests that note when they are freed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/net/HttpClient.h"
#include "platform/engine/net/RecordingHttpTransport.h"
#include "platform/engine/scene/Director.h"
#include "tests/platform/engine/net/HttpClientTestAccess.h"

namespace nettest {

class NotedRequest : public engine::HttpRequest {
public:
    explicit NotedRequest(bool* freed) : _freed(freed) {}
    ~NotedRequest() override { *_freed = true; }

private:
    bool* _freed;
};

class NetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::resetForTests();
        engine::HttpClient::destroyInstance();
        client = engine::HttpClient::getInstance();
        client->setTransport(transport);
    }
    void TearDown() override {
        transport->release();
        engine::HttpClient::destroyInstance();
        engine::Director::resetForTests();
    }

    // A request the caller releases at once after sending (as a screen does).
    void sendAndRelease(engine::HttpRequest* request) {
        client->send(request);
        request->release();
    }
    static engine::HttpRequest* request(const std::string& url, const std::string& tag,
                                        engine::HttpRequest::ResponseCallback callback = nullptr) {
        auto* r = new engine::HttpRequest();
        r->setUrl(url);
        r->setTag(tag);
        r->setResponseCallback(std::move(callback));
        return r;
    }
    static bool idle() { return engine::HttpClientTestAccess::waitUntilIdle(); }
    static size_t posted() { return engine::Director::getInstance()->getMainThreadQueue()->pendingCount(); }
    static void step() { engine::Director::getInstance()->mainLoop(1.f / 60.f); }

    engine::HttpClient* client = nullptr;
    std::shared_ptr<engine::RecordingHttpTransport> transport = std::make_shared<engine::RecordingHttpTransport>();
};

}  // namespace nettest

// The HTTP client over the recording transport: one worker, requests in the
// order sent, answers only through the director's main-thread queue, and a
// shutdown that nothing in flight can block.
#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "platform/engine/base/Log.h"
#include "tests/platform/engine/net/NetTestSupport.h"

using namespace engine;
using namespace std::chrono_literals;

namespace nettest {
namespace {

TEST_F(NetTest, RequestsGoInTheOrderSentWithTheSettingsOfTheirTime) {
    HttpClientSettings settings;
    settings.connectTimeout = 1500ms;
    settings.totalTimeout = 4000ms;
    client->setSettings(settings);
    sendAndRelease(request("https://a.invalid/1", "one"));
    sendAndRelease(request("https://a.invalid/2", "two"));
    // Both values are refused with one log entry each. The third request must then carry the
    // built-in defaults, not the 1500 ms and 4000 ms that were set before.
    settings.connectTimeout = 0ms;  // keeps the default: a request is always bounded
    settings.totalTimeout = -5ms;
    {
        LogCapture log;
        client->setSettings(settings);
        EXPECT_EQ(log.count("time-out"), 2u);
    }
    sendAndRelease(request("https://a.invalid/3", "three"));
    ASSERT_TRUE(idle());

    const std::vector<HttpRequestData> sent = transport->requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(transport->urls(),
              (std::vector<std::string>{"https://a.invalid/1", "https://a.invalid/2", "https://a.invalid/3"}));
    EXPECT_EQ(sent[0].tag, "one");
    EXPECT_EQ(sent[0].method, HttpMethod::GET);
    // The settings were changed while this request could still be queued, so its limits must have
    // been fixed when it was sent.
    EXPECT_EQ(sent[1].connectTimeout, 1500ms);
    EXPECT_EQ(sent[1].totalTimeout, 4000ms);
    EXPECT_EQ(sent[2].connectTimeout, HttpClientSettings().connectTimeout);
    EXPECT_EQ(sent[2].totalTimeout, HttpClientSettings().totalTimeout);
}

TEST_F(NetTest, AnswersReachTheirHandlersOnlyWhenTheDirectorSteps) {
    HttpResponse scripted;
    scripted.succeeded = false;
    scripted.statusCode = 503;
    scripted.errorText = "HTTP status 503";
    scripted.body = "busy";
    // The scripted answer has no tag, yet the handlers expect "a" and "c"; the tag must come from
    // the request being answered.
    transport->setResponse(scripted);

    std::vector<std::string> heard;
    auto note = [&heard](const HttpResponse& r) {
        heard.push_back(r.tag + ":" + std::to_string(r.statusCode) + ":" + r.body + ":" + r.errorText);
    };
    sendAndRelease(request("https://a.invalid/a", "a", note));
    sendAndRelease(request("https://a.invalid/b", "b"));  // no handler: nothing comes back
    sendAndRelease(request("https://a.invalid/c", "c", note));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(heard.empty());
    // Three requests were performed but only two have a handler, so only two answers are posted.
    // Nothing is heard until step() runs them.
    EXPECT_EQ(posted(), 2u);
    step();
    EXPECT_EQ(heard, (std::vector<std::string>{"a:503:busy:HTTP status 503", "c:503:busy:HTTP status 503"}));
    EXPECT_EQ(HttpClientTestAccess::awaitingCount(), 0u);
    // A second step must not deliver the same answers again.
    step();
    EXPECT_EQ(heard.size(), 2u);

    sendAndRelease(request("https://a.invalid/d", "d"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(posted(), 0u);
}

// The caller releases at once: a request without a handler is not kept; one
// with a handler lives until its answer has been handled.
TEST_F(NetTest, TheClientKeepsARequestOnlyWhileItsAnswerIsDue) {
    bool plainFreed = false;
    auto* plain = new NotedRequest(&plainFreed);
    plain->setUrl("https://a.invalid/plain");
    sendAndRelease(plain);
    // The request is already gone here, before the test waits for the worker. Its URL still turns
    // up in the transport at the end, so the worker has to use its own copy of the data and not
    // the request object.
    EXPECT_TRUE(plainFreed);

    bool answeredFreed = false;
    bool handled = false;
    auto* answered = new NotedRequest(&answeredFreed);
    answered->setUrl("https://a.invalid/answered");
    answered->setResponseCallback([&](const HttpResponse& r) {
        // The request must outlive the call to its own handler; it may be released only after the
        // handler returns.
        EXPECT_FALSE(answeredFreed);
        handled = r.succeeded;
    });
    sendAndRelease(answered);
    EXPECT_FALSE(answeredFreed);
    ASSERT_TRUE(idle());
    // Being performed is not enough to free the request: its answer is still in the queue, and the
    // reference is dropped during step().
    EXPECT_FALSE(answeredFreed);
    step();
    EXPECT_TRUE(handled);
    EXPECT_TRUE(answeredFreed);
    EXPECT_EQ(transport->urls(), (std::vector<std::string>{"https://a.invalid/plain", "https://a.invalid/answered"}));
}

TEST_F(NetTest, AHeldTransferBlocksNothingAndShutdownAbortsIt) {
    // With the transport held, the first request stays in flight and the single worker cannot
    // start the second. This gives the shutdown one transfer to abort and one queued request to
    // drop.
    transport->hold();
    bool freed = false;
    bool handled = false;
    auto* held = new NotedRequest(&freed);
    held->setUrl("https://a.invalid/held");
    held->setResponseCallback([&](const HttpResponse&) { handled = true; });
    sendAndRelease(held);
    sendAndRelease(request("https://a.invalid/queued", "queued"));
    // Without this wait the shutdown could come before the worker has taken up the first request,
    // and the number of dropped requests would differ.
    ASSERT_TRUE(transport->waitForRequests(1, 5s));
    for (int i = 0; i < 10; ++i) step();  // the main thread runs on
    EXPECT_EQ(transport->waitingCount(), 1u);

    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(HttpClient::destroyInstance(2000ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);
    // Only "queued" counts as dropped, since "held" had already reached the transport. The URL
    // list at the end confirms that the second request was never performed.
    EXPECT_EQ(log.count("1 queued request(s) dropped"), 1u);
    EXPECT_TRUE(freed);  // released with the client, never answered
    step();
    EXPECT_FALSE(handled);
    EXPECT_EQ(transport->urls(), std::vector<std::string>{"https://a.invalid/held"});
}

// A transport that ignores the stop flag: shutdown still returns within its
// bound, and the worker, left to end on its own, posts nothing afterwards.
class StuckTransport : public HttpTransport {
public:
    // Signals `started`, blocks until the test sets `go`, and signals `done` just before it
    // returns. A promise can be set only once, and its future taken only once, so one instance
    // serves a single request.
    HttpResponse perform(const HttpRequestData& request, const std::atomic<bool>&) override {
        started.set_value();
        go.get_future().wait();
        HttpResponse response;
        response.succeeded = true;
        response.tag = request.tag;
        done.set_value();
        return response;
    }
    std::promise<void> started, go, done;
};

TEST_F(NetTest, ShutdownIsBoundedEvenWhenATransportIgnoresTheStop) {
    auto stuck = std::make_shared<StuckTransport>();
    // The futures are taken before the request is sent, on the test's own thread. The test's
    // shared pointer also keeps the promises alive while the abandoned worker still uses them.
    std::future<void> started = stuck->started.get_future();
    std::future<void> done = stuck->done.get_future();
    client->setTransport(stuck);
    bool handled = false;
    sendAndRelease(request("https://a.invalid/stuck", "stuck", [&](const HttpResponse&) { handled = true; }));
    // The worker must be inside perform() before the shutdown begins; otherwise it could stop
    // between requests and the call below would return true.
    ASSERT_EQ(started.wait_for(5s), std::future_status::ready);

    const auto start = std::chrono::steady_clock::now();
    {
        LogCapture log;
        // False reports that the worker was still running when the 100 ms were over.
        EXPECT_FALSE(HttpClient::destroyInstance(100ms));
        EXPECT_EQ(log.count("did not end within 100 ms"), 1u);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);
    // Only now may the transfer finish, and it does so with success. Even a good answer must not
    // reach the handler once the client is gone.
    stuck->go.set_value();
    ASSERT_EQ(done.wait_for(5s), std::future_status::ready);
    step();
    EXPECT_FALSE(handled);
}

TEST_F(NetTest, AFailedRequestLogsItsTagNeverItsAddress) {
    HttpResponse refused;
    refused.statusCode = 401;
    refused.errorText = "HTTP status 401";
    transport->setResponse(refused);
    LogCapture log;
    sendAndRelease(request("https://a.invalid/api?key=0123456789abcdef0123456789abcdef", "/api"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(log.count("HttpClient: request \"/api\" failed: HTTP status 401"), 1u);
    // The text searched for is half of the key, so a shortened key in the log would be found as
    // well.
    EXPECT_EQ(log.count("0123456789abcdef"), 0u);
    EXPECT_EQ(log.count("a.invalid"), 0u);
}

// The handler runs inside step() and sends from there, so the client must accept a new request
// while it is delivering an answer. The second answer needs its own wait and its own step.
TEST_F(NetTest, AHandlerMaySendTheNextRequest) {
    std::vector<std::string> heard;
    sendAndRelease(request("https://a.invalid/first", "first", [&](const HttpResponse& r) {
        heard.push_back(r.tag);
        sendAndRelease(request("https://a.invalid/second", "second",
                               [&](const HttpResponse& again) { heard.push_back(again.tag); }));
    }));
    ASSERT_TRUE(idle());
    step();
    ASSERT_TRUE(idle());
    step();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace nettest

// Real transfers through libcurl to a server of the test's own on 127.0.0.1:
// answers, refusals, an answer too long, a server that never answers (the
// total time-out holds) and a shutdown that such a server cannot block.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/base/Log.h"
#include "platform/engine/net/CurlHttpTransport.h"
#include "tests/platform/engine/net/LoopbackServer.h"
#include "tests/platform/engine/net/NetTestSupport.h"

using namespace engine;
using namespace std::chrono_literals;
using lktest::LoopbackServer;

namespace nettest {
namespace {

class CurlTest : public NetTest {
protected:
    // The base SetUp installs the recording transport, so the switch back has to come after it.
    // The one-second limits keep the time-out test short, and the 64-byte limit lets a 65-byte
    // body be the smallest one that is too long.
    void SetUp() override {
        NetTest::SetUp();
        client->setTransport(nullptr);  // back to libcurl
        HttpClientSettings quick;
        quick.connectTimeout = 1000ms;
        quick.totalTimeout = 1000ms;
        quick.maxBodyBytes = 64;
        client->setSettings(quick);
    }

    // Sends a GET and steps the director until its handler has run.
    std::optional<HttpResponse> get(const std::string& url, const std::string& tag = "test") {
        std::optional<HttpResponse> answer;
        sendAndRelease(request(url, tag, [&answer](const HttpResponse& r) { answer = r; }));
        // idle() only shows that the answer is waiting in the main-thread queue; the handler fills
        // `answer` during step(). An empty result therefore means that the wait timed out or that
        // no handler ran, and callers assert on it first.
        if (!idle()) return std::nullopt;
        step();
        return answer;
    }
};

TEST_F(CurlTest, TheTransportIsCurlByDefault) {
    EXPECT_NE(dynamic_cast<CurlHttpTransport*>(client->getTransport().get()), nullptr);
}

TEST_F(CurlTest, AnswersComeBackWithStatusAndBody) {
    struct Row {
        const char* name;
        std::string reply;
        bool succeeded;
        long status;
        std::string body;
        std::string error;
    };
    // A refusal keeps its body and status, so a caller can read both. The last row is one byte
    // over the limit of 64: the body is dropped and the request fails, although the status is
    // still 200.
    const Row rows[] = {
        {"ok", LoopbackServer::reply(200, "halo"), true, 200, "halo", ""},
        {"no content", LoopbackServer::reply(204, ""), true, 204, "", ""},
        {"refused", LoopbackServer::reply(404, "no"), false, 404, "no", "HTTP status 404"},
        {"too long", LoopbackServer::reply(200, std::string(65, 'x')), false, 200, "",
         "the answer is longer than 64 bytes"},
    };
    for (const Row& row : rows) {
        // Each row gets its own server, so requestLines() must hold exactly one entry, with the
        // query string unchanged.
        LoopbackServer server(row.reply);
        ASSERT_TRUE(server.ok());
        std::optional<HttpResponse> r = get(server.baseUrl() + "/api/app_open?key=k&package=a.b", row.name);
        ASSERT_TRUE(r) << row.name;
        EXPECT_EQ(r->succeeded, row.succeeded) << row.name;
        EXPECT_EQ(r->statusCode, row.status) << row.name;
        EXPECT_EQ(r->body, row.body) << row.name;
        EXPECT_EQ(r->errorText, row.error) << row.name;
        EXPECT_EQ(r->tag, row.name);
        EXPECT_EQ(server.requestLines(), std::vector<std::string>{"GET /api/app_open?key=k&package=a.b HTTP/1.1"})
            << row.name;
    }
}

TEST_F(CurlTest, OtherSchemesAndUnreachableServersFail) {
    int closedPort;
    {
        // The server is destroyed at the end of this block, which leaves a port number that was
        // just in use but has no listener. rfind finds the colon before the port, not the one
        // after "http".
        LoopbackServer gone(LoopbackServer::reply(200, ""));
        closedPort = std::stoi(gone.baseUrl().substr(gone.baseUrl().rfind(':') + 1));
    }
    for (const std::string& url :
         {std::string("ftp://127.0.0.1/x"), std::string("file:///etc/hostname"), std::string("not an address"),
          "http://127.0.0.1:" + std::to_string(closedPort) + "/x"}) {
        std::optional<HttpResponse> r = get(url);
        ASSERT_TRUE(r) << url;
        EXPECT_FALSE(r->succeeded) << url;
        // No HTTP answer was received in these cases, so the status stays 0 and only errorText
        // explains the failure.
        EXPECT_EQ(r->statusCode, 0) << url;
        EXPECT_FALSE(r->errorText.empty()) << url;
        EXPECT_TRUE(r->body.empty()) << url;
    }
}

TEST_F(CurlTest, TheTotalTimeOutHoldsAgainstASilentServer) {
    LoopbackServer silent("");
    ASSERT_TRUE(silent.ok());
    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    std::optional<HttpResponse> r = get(silent.baseUrl() + "/api/app_open?key=secretkey", "/api/app_open");
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->succeeded);
    EXPECT_EQ(r->statusCode, 0);
    EXPECT_NE(r->errorText.find("Timeout"), std::string::npos) << r->errorText;
    // The lower bound shows that the client really waited for its 1000 ms limit instead of failing
    // early; the upper bound leaves room for a slow machine.
    EXPECT_GE(took, 900ms);
    EXPECT_LT(took, 3000ms);
    // The log names the request by its tag. The key is part of the URL only, so finding it in the
    // log would mean that the address had been written out.
    EXPECT_EQ(log.count("HttpClient: request \"/api/app_open\" failed"), 1u);
    EXPECT_EQ(log.count("secretkey"), 0u);
}

TEST_F(CurlTest, ShutdownAbortsATransferToASilentServer) {
    // Replaces the fixture's one-second limit. With that limit the transfer could end by itself
    // within the 2000 ms checked below, and the test would not show that the shutdown had ended
    // it.
    HttpClientSettings patient;  // the default 30 s total time-out
    client->setSettings(patient);
    LoopbackServer silent("");
    ASSERT_TRUE(silent.ok());
    bool handled = false;
    sendAndRelease(request(silent.baseUrl() + "/slow", "slow", [&](const HttpResponse&) { handled = true; }));
    // Makes sure the transfer is under way before the shutdown. The server counts a connection
    // before it reads from it, so the request line may or may not be recorded by now, and the next
    // check accepts both.
    ASSERT_TRUE(silent.waitForConnections(1, 3s));
    ASSERT_TRUE(silent.requestLines().empty() || silent.requestLines().size() == 1u);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(HttpClient::destroyInstance(3000ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2000ms);
    // An answer posted in spite of the shutdown would reach its handler in this step.
    step();
    EXPECT_FALSE(handled);
}

}  // namespace
}  // namespace nettest

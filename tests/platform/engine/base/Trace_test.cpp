// The event trace: JSON lines with time and event first, strings escaped and
// kept valid UTF-8, addresses cut to their path, and the events of the load
// held until a file is named (or dropped when none is).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/base/Log.h"
#include "platform/engine/base/Trace.h"
#include "tests/platform/engine/base/TempDir.h"

namespace engine {

// Forwards to Trace's own reset. The trace state is static, so without this a test would start
// with the clock, held events or open file of the one before it.
struct TraceTestAccess {
    static void reset() { Trace::reset(); }
};

}  // namespace engine

using namespace engine;

namespace {

// Splits the file at each newline. Bytes after the last newline are not returned as a line but
// fail the expectation below, so a half-written last event is noticed. A file that can't be read
// gives no lines, which is why callers first assert that the open worked.
std::vector<std::string> linesOf(const std::string& path) {
    const std::vector<uint8_t> bytes = lktest::readFile(path);
    std::vector<std::string> lines;
    std::string line;
    for (uint8_t b : bytes) {
        if (b == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(b);
        }
    }
    EXPECT_TRUE(line.empty()) << "the last line is not ended";
    return lines;
}

class TraceTest : public ::testing::Test {
protected:
    void SetUp() override { TraceTestAccess::reset(); }
    void TearDown() override { TraceTestAccess::reset(); }
    lktest::TempDir dir;
};

TEST_F(TraceTest, QuotingEscapesAndKeepsTheTextValidUtf8) {
    const struct {
        std::string in;
        const char* out;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\" \\ back", "\"say \\\"hi\\\" \\\\ back\""},
        {"a\nb\tc\rd", "\"a\\nb\\tc\\rd\""},
        {std::string("nul\0bell\x07", 9), "\"nul\\u0000bell\\u0007\""},
        {"Tito \xE2\x80\x94 kakak \xF0\x9F\xAA\x81", "\"Tito \xE2\x80\x94 kakak \xF0\x9F\xAA\x81\""},
        {"real \xEF\xBF\xBD kept", "\"real \xEF\xBF\xBD kept\""},
        {"bad \xFF byte, cut \xE2\x80", "\"bad \\ufffd byte, cut \\ufffd\""},
        {"overlong \xC0\xAF", "\"overlong \\ufffd\\ufffd\""},
    };
    for (const auto& c : cases) EXPECT_EQ(Trace::quote(c.in), c.out) << c.out;
}

TEST_F(TraceTest, AnAddressKeepsOnlyItsPath) {
    const struct {
        const char* url;
        const char* path;
    } cases[] = {
        {"https://content.example.invalid/api/app_open?key=0123&platform=android", "/api/app_open"},
        {"https://host:8443/base/api/app_install#top", "/base/api/app_install"},
        {"https://host?key=secret", "/"},
        {"https://host", "/"},
        {"/api/app_open?key=secret", "/api/app_open"},
        {"", "/"},
    };
    for (const auto& c : cases) EXPECT_EQ(Trace::pathOf(c.url), c.path) << c.url;
}

TEST_F(TraceTest, EventsHeldAtLoadReachTheFileInOrderAndLaterOnesFollow) {
    Trace::logLine(LogPriority::Debug, "main", "engine_android_app_init");
    // Sent before a file is open, each event must keep the time at which it happened: the log line
    // says 0.000 and the scene 0.500, although both are written by the open below.
    Trace::setTime(0.5);
    Trace::scene("SceneSplash");
    const std::string path = dir.file("trace.jsonl");
    ASSERT_TRUE(Trace::open(path));
    // Times are written with three decimals, so this one is rounded to 10.017.
    Trace::setTime(10.0166667);
    // The first argument becomes the event name, hence "ev":"effect" in the expected line.
    Trace::sound("effect", "sfx/taviolab.ogg", "play");
    Trace::http("GET", "https://host/api/app_open?key=0123456789abcdef");
    Trace::javaCall("com/taviolab/wrapper/CreativeWrapper", "getPackageName", "()Ljava/lang/String;");
    Trace::url("https://example.invalid/page");
    // The message comes first in the call, but the title comes first in the written line.
    Trace::messageBox("/sd/shot.png", "Screenshot Captured");
    Trace::exit();
    Trace::close();
    Trace::scene("Later");  // after close: dropped
    const std::vector<std::string> expected = {
        R"({"t":0.000,"ev":"log","level":"D","tag":"main","text":"engine_android_app_init"})",
        R"({"t":0.500,"ev":"scene","name":"SceneSplash"})",
        R"({"t":10.017,"ev":"effect","file":"sfx/taviolab.ogg","action":"play"})",
        R"({"t":10.017,"ev":"http","method":"GET","path":"/api/app_open"})",
        R"({"t":10.017,"ev":"java","class":"com/taviolab/wrapper/CreativeWrapper","method":"getPackageName","sig":"()Ljava/lang/String;"})",
        R"({"t":10.017,"ev":"url","url":"https://example.invalid/page"})",
        R"({"t":10.017,"ev":"messagebox","title":"Screenshot Captured","message":"/sd/shot.png"})",
        R"({"t":10.017,"ev":"exit"})",
    };
    EXPECT_EQ(linesOf(path), expected);
}

TEST_F(TraceTest, TheEngineLogFeedsTheTrace) {
    const std::string path = dir.file("log.jsonl");
    ASSERT_TRUE(Trace::open(path));
    log("HILANG %s", "gfx/Missing.png");
    // The line break must be written as a backslash and an n. Written raw, it would split the
    // event over two lines and break the one-event-per-line format.
    androidLog(LogPriority::Warn, "main", "two\nlines");
    Trace::close();
    const std::vector<std::string> expected = {
        R"({"t":0.000,"ev":"log","level":"D","tag":"","text":"HILANG gfx/Missing.png"})",
        R"({"t":0.000,"ev":"log","level":"W","tag":"main","text":"two\nlines"})",
    };
    EXPECT_EQ(linesOf(path), expected);
}

TEST_F(TraceTest, OnlyTheFirstEventsAreHeldAndSettlingDropsThem) {
    // Ten more events than can be held. The oldest are kept and the rest dropped, so the last line
    // is S255 out of S0 to S265.
    for (size_t i = 0; i < Trace::kHeldEvents + 10; ++i) Trace::scene("S" + std::to_string(i));
    const std::string path = dir.file("held.jsonl");
    ASSERT_TRUE(Trace::open(path));
    Trace::close();
    const std::vector<std::string> lines = linesOf(path);
    ASSERT_EQ(lines.size(), Trace::kHeldEvents);
    EXPECT_EQ(lines.back(), R"({"t":0.000,"ev":"scene","name":"S255"})");

    // The second half needs a trace that has not yet opened a file, as at program start.
    TraceTestAccess::reset();
    Trace::scene("BeforeSettling");
    // Settling drops what was held and also stops holding, so neither the event before it nor the
    // one after it appears. A later open still works and records from then on.
    Trace::settle();  // the glue started without a trace file
    Trace::scene("AfterSettling");
    const std::string late = dir.file("late.jsonl");
    ASSERT_TRUE(Trace::open(late));
    Trace::scene("Opened");
    Trace::close();
    EXPECT_EQ(linesOf(late), std::vector<std::string>{R"({"t":0.000,"ev":"scene","name":"Opened"})"});
}

TEST_F(TraceTest, AFileThatCannotBeMadeTurnsTheTraceOff) {
    Trace::scene("Held");
    // The parent folders don't exist and are not created, so the open fails.
    EXPECT_FALSE(Trace::open(dir.file("no/such/folder/trace.jsonl")));
    EXPECT_FALSE(Trace::isOpen());
    const std::string path = dir.file("after.jsonl");
    // A failed open does not block a later one. Closing at once leaves an empty file unless held
    // events were carried over.
    ASSERT_TRUE(Trace::open(path));
    Trace::close();
    EXPECT_TRUE(linesOf(path).empty());  // the held event went with the failed open
}

}  // namespace

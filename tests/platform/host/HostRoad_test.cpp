// build/lumakisa end to end, on the road's tiny assets: from the splash to
// the menu, into page 1 read by myself and home again, asserted on the trace;
// the start reports; the call-outs with and without Java; pause and resume;
// the same trace byte for byte from the same seed; bad input refused.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/engine/audio/OggFixture.h"
#include "tests/platform/host/HostProcess.h"
#include "tools/road/RoadAssets.h"

namespace {

// Times in engine seconds.
constexpr double kMenu = 10.0;   // the splash hands over
constexpr double kSlack = 0.05;  // within a few frames

const char* const kRoad =
    "12.0 tap 462 260\n"  // Story on the resting menu
    "14.0 tap 732 60\n"   // read by myself, 0.5 s before the hand-over
    "24.0 tap 52 710\n";  // Home on page 1

struct SceneAt {
    std::string name;
    double t;
};

class HostRoadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        assets = new lktest::TempDir();
        ASSERT_TRUE(RoadAssets::write(assets->path() + "assets"));
    }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }

    std::string script(const std::string& text) const {
        const std::string path = dir.path() + "script.txt";
        std::ofstream(path) << text;
        return path;
    }
    // A run on the road's assets with a trace; `data` below the test's folder.
    HostExit run(std::vector<std::string> args, const std::string& data, const std::string& trace) const {
        const std::vector<std::string> common = {"--headless", "--fast", "--assets", assets->path() + "assets",
                                                 "--data", dir.path() + data, "--trace", dir.path() + trace};
        args.insert(args.begin(), common.begin(), common.end());
        return HostProcess::run(args, dir.path());
    }
    std::vector<TraceEvent> events(const std::string& trace) const {
        return HostProcess::readTrace(dir.path() + trace);
    }
    static std::vector<SceneAt> scenes(const std::vector<TraceEvent>& events) {
        std::vector<SceneAt> out;
        for (const TraceEvent& e : events)
            if (e.ev == "scene") out.push_back({e.field("name"), e.t});
        return out;
    }
    static std::vector<TraceEvent> select(const std::vector<TraceEvent>& events, const std::string& ev,
                                          const std::string& fileEnd = "", const std::string& action = "") {
        std::vector<TraceEvent> out;
        for (const TraceEvent& e : events) {
            if (e.ev != ev) continue;
            const std::string file = e.field("file");
            if (!fileEnd.empty() &&
                (file.size() < fileEnd.size() || file.compare(file.size() - fileEnd.size(), fileEnd.size(), fileEnd)))
                continue;
            if (!action.empty() && e.field("action") != action) continue;
            out.push_back(e);
        }
        return out;
    }

    static lktest::TempDir* assets;
    lktest::TempDir dir;
};

lktest::TempDir* HostRoadTest::assets = nullptr;

TEST_F(HostRoadTest, FromTheSplashIntoPageOneAndHomeToTheMenu) {
    const HostExit exit = run({"--seconds", "30", "--script", script(kRoad), "--seed", "7", "--screenshot-at",
                               "20:" + dir.path() + "page1.png"},
                              "data", "road.jsonl");
    ASSERT_EQ(exit.code, 0) << exit.err;
    EXPECT_NE(exit.out.find("trace " + dir.path() + "road.jsonl"), std::string::npos) << exit.out;
    EXPECT_NE(exit.out.find("screenshot " + dir.path() + "page1.png"), std::string::npos) << exit.out;
    const std::vector<TraceEvent> trace = events("road.jsonl");

    // Scene order and times: page 1 0.5 s after the press, the menu 0.5 s after Home.
    const std::vector<SceneAt> road = scenes(trace);
    const std::vector<SceneAt> expected = {
        {"SceneSplash", 0.0}, {"SceneMenu", kMenu}, {"SceneRead1", 14.5}, {"SceneMenu", 24.5}};
    ASSERT_EQ(road.size(), expected.size());
    for (size_t i = 0; i < road.size(); ++i) {
        EXPECT_EQ(road[i].name, expected[i].name) << i;
        EXPECT_NEAR(road[i].t, expected[i].t, kSlack) << road[i].name;
    }
    const double page = road[2].t, home = road[3].t;

    // The narration clips of page 1 on their times; Home stops the one being
    // read, and no later one starts.
    const struct {
        const char* clip;
        double at;
    } clips[] = {{"sfx/vid01a.ogg", 1.0}, {"sfx/vid01b.ogg", 7.1}, {"sfx/vid01badd.ogg", 8.9}};
    for (const auto& c : clips) {
        const auto played = select(trace, "effect", c.clip, "play");
        ASSERT_EQ(played.size(), 1u) << c.clip;
        EXPECT_NEAR(played[0].t - page, c.at, kSlack) << c.clip;
    }
    EXPECT_TRUE(select(trace, "effect", "sfx/vid01c.ogg").empty());
    for (const char* clip : {"sfx/vid01b.ogg", "sfx/vid01badd.ogg"}) {
        const auto stopped = select(trace, "effect", clip, "stop");
        ASSERT_EQ(stopped.size(), 1u) << clip;
        EXPECT_NEAR(stopped[0].t, home, 1e-6) << clip;
    }
    // The page's music goes with it; nothing of the page sounds on the menu.
    const auto pageMusic = select(trace, "music", "sfx/Shared/BS01.ogg");
    ASSERT_EQ(pageMusic.size(), 2u);
    EXPECT_EQ(pageMusic[1].field("action"), "stop");
    for (const TraceEvent& e : trace) {
        if (e.t > home && (e.ev == "effect" || e.ev == "music") && e.field("action") == "play") {
            EXPECT_EQ(e.field("file").find("vid01"), std::string::npos) << e.field("file") << " at " << e.t;
        }
    }

    // The start reports at the first start: the install report, then the
    // start report, path only (the key stays out of the trace).
    const auto http = select(trace, "http");
    ASSERT_EQ(http.size(), 2u);
    EXPECT_EQ(http[0].field("path"), "/api/app_install");
    EXPECT_EQ(http[1].field("path"), "/api/app_open");
    for (const TraceEvent& e : http) {
        EXPECT_EQ(e.field("method"), "GET");
        EXPECT_DOUBLE_EQ(e.t, 0.0);
    }
    EXPECT_EQ(HostProcess::readFile(dir.path() + "road.jsonl").find(LK_TEST_API_KEY), std::string::npos);

    // With Java every call-out reaches the stand-in: calls traced, none
    // reported missing, and checked JNI found nothing to warn about.
    EXPECT_EQ((exit.out + exit.err).find("in native method"), std::string::npos) << exit.out << exit.err;
    EXPECT_FALSE(select(trace, "java").empty());
    for (const TraceEvent& e : select(trace, "log"))
        EXPECT_EQ(e.field("text").find("JniHelper"), std::string::npos) << e.field("text");

    // The page's frame in the screenshot: a PNG of the surface's size.
    const std::string png = HostProcess::readFile(dir.path() + "page1.png");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x04\0\0\0\x03\0", 8));  // 1024 x 768
}

TEST_F(HostRoadTest, WithoutJavaEveryCallOutIsReportedOnceAndTheRoadIsTheSame) {
    const HostExit exit = run({"--no-java", "--seconds", "11"}, "data", "nojava.jsonl");
    ASSERT_EQ(exit.code, 0) << exit.err;
    const std::vector<TraceEvent> trace = events("nojava.jsonl");
    ASSERT_EQ(scenes(trace).size(), 2u);
    EXPECT_NEAR(scenes(trace)[1].t, kMenu, kSlack);
    size_t calls = 0;
    for (size_t i = 0; i < trace.size(); ++i) {
        if (trace[i].ev != "java") continue;
        ++calls;
        const std::string method = trace[i].field("class") + "." + trace[i].field("method");
        size_t reports = 0;
        for (size_t j = i + 1; j < trace.size() && trace[j].ev != "java"; ++j)
            if (trace[j].ev == "log" && trace[j].field("text").find("not found " + method) != std::string::npos)
                ++reports;
        EXPECT_EQ(reports, 1u) << method;
    }
    EXPECT_GE(calls, 3u);  // the banner, the package name twice, the menu's screen name
}

TEST_F(HostRoadTest, TheInstallReportGoesOnlyAtTheFirstStartOfADataFolder) {
    for (const char* trace : {"first.jsonl", "second.jsonl"})
        ASSERT_EQ(run({"--no-java", "--seconds", "0.1"}, "kept", trace).code, 0);
    const auto first = select(events("first.jsonl"), "http");
    const auto second = select(events("second.jsonl"), "http");
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].field("path"), "/api/app_open");
}

TEST_F(HostRoadTest, APauseStopsTheClockOfTheScreensButNotOfTheRun) {
    const HostExit exit = run({"--no-java", "--seconds", "14", "--script", script("2 pause\n5 resume\n")}, "data",
                              "pause.jsonl");
    ASSERT_EQ(exit.code, 0) << exit.err;
    const std::vector<SceneAt> road = scenes(events("pause.jsonl"));
    ASSERT_EQ(road.size(), 2u);
    EXPECT_NEAR(road[1].t, kMenu + 3.0, kSlack);  // three seconds in the background
}

TEST_F(HostRoadTest, TheSameSeedGivesTheSameTraceByteForByte) {
    const std::string road = script(kRoad);
    for (const bool java : {false, true}) {
        const std::string mode = java ? "java-" : "nojava-";
        for (const char* run : {"one", "two"}) {
            std::vector<std::string> args = {"--seconds", "26", "--script", road, "--seed", "1234"};
            if (!java) args.push_back("--no-java");
            const HostExit exit = this->run(args, mode + run, mode + run + ".jsonl");
            ASSERT_EQ(exit.code, 0) << exit.err;
        }
        const std::string one = HostProcess::readFile(dir.path() + mode + "one.jsonl");
        ASSERT_FALSE(one.empty());
        EXPECT_EQ(one, HostProcess::readFile(dir.path() + mode + "two.jsonl")) << mode;
    }
}

TEST_F(HostRoadTest, BadLinesAndScriptsStopTheHostBeforeItRuns) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--seconds", "soon"}, "--seconds"},
        {{"--window"}, "unknown option --window"},
        {{"--script", script("1 tap 1 2\n2 wave\n")}, "script line 2"},
        {{"--script", dir.path() + "missing.txt"}, "cannot be read"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("--no-java");
        const HostExit exit = run(args, "data", "bad.jsonl");
        EXPECT_EQ(exit.code, 2) << c.says;
        EXPECT_NE(exit.err.find(c.says), std::string::npos) << exit.err;
        EXPECT_TRUE(HostProcess::readFile(dir.path() + "bad.jsonl").empty()) << c.says;
    }
    const HostExit missing = HostProcess::run({"--no-java", "--library", dir.path() + "none.so"}, dir.path());
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("cannot load"), std::string::npos) << missing.err;
}

}  // namespace

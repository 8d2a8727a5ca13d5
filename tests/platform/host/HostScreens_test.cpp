// build/lumakisa end to end on the placeholder asset pack: the whole story in
// auto-play; a game of each kind from the menu and back; the gate into the
// settings panel and back; the more-apps page and back; the exit through the
// goodbye page. Asserted on the trace.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/base/Random.h"
#include "tests/platform/engine/audio/OggFixture.h"
#include "tests/platform/host/HostProcess.h"

namespace {

constexpr double kSlack = 0.05;

struct SceneAt {
    std::string name;
    double t;
};

class HostScreensTest : public ::testing::Test {
protected:
    HostExit run(const std::string& script, double seconds, const std::string& seed = "3") const {
        const std::string path = dir.path() + "script.txt";
        std::ofstream(path) << script;
        return HostProcess::run({"--headless", "--fast", "--no-java", "--assets", LK_TEST_PACK, "--data",
                                 dir.path() + "data", "--trace", dir.path() + "trace.jsonl", "--seconds",
                                 std::to_string(seconds), "--seed", seed, "--script", path},
                                dir.path());
    }
    std::vector<TraceEvent> trace() const { return HostProcess::readTrace(dir.path() + "trace.jsonl"); }
    static std::vector<SceneAt> scenes(const std::vector<TraceEvent>& events) {
        std::vector<SceneAt> out;
        for (const TraceEvent& e : events)
            if (e.ev == "scene") out.push_back({e.field("name"), e.t});
        return out;
    }
    static std::vector<std::string> names(const std::vector<SceneAt>& at) {
        std::vector<std::string> out;
        for (const SceneAt& s : at) out.push_back(s.name);
        return out;
    }

    lktest::TempDir dir;
};

// The menu rests by 11.6 s; Story at 12, the page chooser's modes show by 13.1 s.
TEST_F(HostScreensTest, TheWholeStoryInAutoPlayReadsEveryPageAndComesBackToTheMenu) {
    const HostExit exit = run("12.0 tap 462 260\n14.0 tap 292 60\n", 240);
    ASSERT_EQ(exit.code, 0) << exit.err;
    const std::vector<TraceEvent> events = trace();
    const std::vector<SceneAt> road = scenes(events);
    EXPECT_EQ(names(road), (std::vector<std::string>{"SceneSplash", "SceneMenu", "SceneRead1", "SceneRead2",
                                                     "SceneRead3", "SceneRead4", "SceneRead5", "SceneRead6",
                                                     "SceneRead7", "SceneRead8", "SceneTamat", "SceneMenu"}));
    // Every page's clips while it is the running page, in order a, b, c ...
    ASSERT_EQ(road.size(), 12u);
    for (int page = 1; page <= 8; ++page) {
        const double from = road[1 + page].t, to = road[2 + page].t;
        const std::string prefix = "sfx/vid0" + std::to_string(page);
        char last = 'a' - 1;
        int clips = 0;
        for (const TraceEvent& e : events) {
            if (e.ev != "effect" || e.field("action") != "play") continue;
            const std::string file = e.field("file");
            const size_t at = file.find(prefix);
            if (at == std::string::npos) continue;
            EXPECT_GE(e.t, from - kSlack) << file;
            EXPECT_LE(e.t, to + kSlack) << file;
            const char letter = file[at + prefix.size()];
            EXPECT_GE(letter, last) << file;  // a second clip repeats its letter
            last = letter;
            ++clips;
        }
        EXPECT_GE(clips, 4) << "page " << page;
    }
}

TEST_F(HostScreensTest, EachGameFromTheMenuAndBack) {
    struct Row { const char* game; const char* script; double seconds; std::vector<std::string> road; };
    const Row rows[] = {
        // The obstacle run ends at 128 s of play with the results; Home there.
        {"obstacle run", "12.0 tap 762 260\n13.5 tap 210 385\n155.0 tap 440 229\n", 160,
         {"SceneSplash", "SceneMenu", "SceneBermain1", "SceneResult", "SceneMenu"}},
        {"card game", "12.0 tap 762 260\n13.5 tap 510 385\n20.0 tap 61 705\n", 25,
         {"SceneSplash", "SceneMenu", "SceneBermain2", "SceneMenu"}},
        {"quiz", "12.0 tap 762 260\n13.5 tap 820 385\n150.0 tap 440 229\n", 155,
         {"SceneSplash", "SceneMenu", "SceneBermain3", "SceneResult", "SceneMenu"}},
    };
    for (const Row& r : rows) {
        const HostExit exit = run(r.script, r.seconds);
        ASSERT_EQ(exit.code, 0) << r.game << exit.err;
        EXPECT_EQ(names(scenes(trace())), r.road) << r.game;
    }
}

// The gate names three of its five pictures; with the engine's generator
// seeded, they are its first three draws (the first two made to differ).
std::array<int, 3> gateTarget(uint32_t seed) {
    engine::RandomEngine::seed(seed);
    std::array<int, 3> t{};
    for (int& v : t) v = engine::RandomEngine::randomInt(1, 5);
    while (t[0] == t[1]) t[0] = engine::RandomEngine::randomInt(1, 5);
    return t;
}

TEST_F(HostScreensTest, TheGateIntoTheSettingsPanelAndBackToTheMenu) {
    const float choiceX[] = {232, 372, 512, 652, 792};
    const std::array<int, 3> target = gateTarget(3);
    std::ostringstream script;
    script << "12.0 tap 885 725\n";  // parents: the gate opens after the press and a fade
    double at = 15.0;
    for (int id : target) {
        script << at << " tap " << choiceX[id - 1] << " 235\n";
        at += 1.0;
    }
    script << at << " tap 512 225\n";            // Open
    script << at + 3.0 << " tap 490 710\n";      // the social page
    script << at + 5.0 << " key back\n";         // closes the panel
    const HostExit exit = run(script.str(), at + 8.0);
    ASSERT_EQ(exit.code, 0) << exit.err;
    const std::vector<TraceEvent> events = trace();
    EXPECT_EQ(names(scenes(events)), (std::vector<std::string>{"SceneSplash", "SceneMenu", "ScenePersetujuan",
                                                               "SceneSetting", "SceneMenu"}));
    bool opened = false;
    for (const TraceEvent& e : events) opened = opened || e.ev == "url";
    EXPECT_TRUE(opened);
}

TEST_F(HostScreensTest, TheMoreAppsPageAndBackThenTheExitThroughTheGoodbyePage) {
    const HostExit exit = run(
        "12.0 tap 924 110\n"   // more apps: a fade of 0.25 s
        "15.0 key back\n"      // closes the page
        "18.0 key back\n"      // the exit dialog slides down
        "20.0 tap 125 715\n",  // Exit
        30);
    ASSERT_EQ(exit.code, 0) << exit.err;
    const std::vector<TraceEvent> events = trace();
    const std::vector<SceneAt> road = scenes(events);
    EXPECT_EQ(names(road), (std::vector<std::string>{"SceneSplash", "SceneMenu", "SceneMore", "SceneMenu",
                                                     "SceneBye"}));
    double ended = -1;
    for (const TraceEvent& e : events)
        if (e.ev == "exit") ended = e.t;
    ASSERT_GT(ended, 0);
    ASSERT_EQ(road.size(), 5u);
    EXPECT_NEAR(ended - road[4].t, 2.0, 0.1);  // the goodbye page ends the application after 2 s
}

}  // namespace

namespace {

// The host's environment names the content server and the key; a key that is
// not 32 lower-case hex digits leaves the server unconfigured: nothing sent.
TEST_F(HostScreensTest, TheEnvironmentOverridesTheContentServer) {
    struct Row { const char* key; bool sent; };
    const Row rows[] = {{"0123456789abcdef0123456789abcdef", true}, {"not-a-key", false}};
    for (const Row& r : rows) {
        setenv("LUMAKISA_CONTENT_SERVER", "https://reports.example.test", 1);
        setenv("LUMAKISA_API_KEY", r.key, 1);
        const HostExit exit = run("", 2);
        unsetenv("LUMAKISA_CONTENT_SERVER");
        unsetenv("LUMAKISA_API_KEY");
        ASSERT_EQ(exit.code, 0) << exit.err;
        size_t http = 0;
        for (const TraceEvent& e : trace()) http += e.ev == "http";
        EXPECT_EQ(http > 0, r.sent) << r.key;
        EXPECT_EQ(HostProcess::readFile(dir.path() + "trace.jsonl").find(r.key), std::string::npos);
    }
}

}  // namespace

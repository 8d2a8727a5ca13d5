// build/lumakisa's modes without a display: --window where there is none
// says so and runs a short headless run that ends by itself; frames for a
// recording from a headless run, the same as its pictures, and a trace the
// recording leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/render/Image.h"
#include "platform/host/Y4mWriter.h"
#include "tests/platform/engine/audio/OggFixture.h"
#include "tests/platform/host/HostProcess.h"
#include "tools/road/RoadAssets.h"

namespace {

// The display variables away for as long as it lives.
class NoDisplay {
public:
    // Works on the real environment because HostProcess::run hands `environ` to the child. `_had`
    // tells a variable that was unset from one set to an empty value, since both are saved as "".
    NoDisplay() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            _saved.push_back(value ? value : "");
            _had.push_back(value != nullptr);
            unsetenv(name);
        }
    }
    ~NoDisplay() {
        // The saved values were pushed in the order of kNames, so one index serves all three
        // lists. Variables that were not set before stay unset.
        for (size_t i = 0; i < _saved.size(); ++i)
            if (_had[i]) setenv(kNames[i], _saved[i].c_str(), 1);
    }

private:
    // SDL_VIDEODRIVER goes as well, since it can make SDL choose a video driver whatever the other
    // two say.
    static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::vector<std::string> _saved;
    std::vector<bool> _had;
};

// The assets are written once and shared by the suite's tests, while `dir` is new for each test
// and holds the data folders, the trace and the recordings.
class HostModesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        assets = new lktest::TempDir();
        ASSERT_TRUE(RoadAssets::write(assets->path() + "assets"));
    }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }
    // Each run with a data folder of its own (the first start of one reports
    // its install).
    HostExit run(std::vector<std::string> args) {
        // The counter gives data1, data2 and so on, but the trace path stays the same. A test that
        // needs one run's trace must read it before starting the next run.
        const std::vector<std::string> common = {"--no-java", "--assets", assets->path() + "assets", "--data",
                                                 dir.path() + "data" + std::to_string(++runs), "--trace",
                                                 dir.path() + "trace.jsonl"};
        args.insert(args.end(), common.begin(), common.end());
        return HostProcess::run(args, dir.path());
    }

    static lktest::TempDir* assets;
    lktest::TempDir dir;
    int runs = 0;
};

lktest::TempDir* HostModesTest::assets = nullptr;

TEST_F(HostModesTest, AWindowWithoutADisplayIsAShortHeadlessRunThatSaysSo) {
    NoDisplay none;
    // Without --seconds the fallback has to supply its own 30. With it, the given 11 must be kept,
    // which is still long enough to reach the menu.
    for (const bool secondsGiven : {false, true}) {
        std::vector<std::string> args = {"--window"};
        if (secondsGiven) args.insert(args.end(), {"--seconds", "11"});
        const auto started = std::chrono::steady_clock::now();
        const HostExit exit = run(args);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        ASSERT_EQ(exit.code, 0) << exit.err;
        const std::string seconds = secondsGiven ? "11" : "30";
        EXPECT_NE(exit.out.find("no display for a window (neither DISPLAY nor WAYLAND_DISPLAY is set); running "
                                "headless instead, for " +
                                seconds + " engine seconds without waiting on the clock"),
                  std::string::npos)
            << exit.out;
        EXPECT_NE(exit.out.find("ran " + seconds + " engine seconds"), std::string::npos) << exit.out;
        // Played in real time, the 30-second pass would need at least 30 seconds of wall time and
        // break this bound.
        EXPECT_LT(wall, 20.0) << "the fallback waited on the clock";
        // Headless as ever: offline, the menu after the splash.
        bool menu = false, sent = false;
        // `sent` turns true on a logged "resolve host", words that would show a network lookup had
        // been tried.
        for (const TraceEvent& e : HostProcess::readTrace(dir.path() + "trace.jsonl")) {
            menu = menu || (e.ev == "scene" && e.field("name") == "SceneMenu");
            sent = sent || (e.ev == "log" && e.field("text").find("resolve host") != std::string::npos);
        }
        EXPECT_TRUE(menu);
        EXPECT_FALSE(sent);
    }
}

TEST_F(HostModesTest, AHeadlessRunRecordsAVideoAndAPictureSequenceOnEngineTime) {
    // Both ends of the second count: marks 0/30 to 30/30 make 31 video frames, and pictures at 0,
    // 0.5 and 1 make 3.
    const HostExit exit = run({"--headless", "--fast", "--seconds", "1", "--record", dir.path() + "run.y4m",
                               "--screenshot-every", "0.5:" + dir.path() + "seq/frame.png"});
    ASSERT_EQ(exit.code, 0) << exit.err;
    EXPECT_NE(exit.out.find("recording " + dir.path() + "run.y4m (31 frames, 30 a second)"), std::string::npos)
        << exit.out;
    EXPECT_NE(exit.out.find("3 pictures " + dir.path() + "seq/frame-00000.png"), std::string::npos) << exit.out;
    const std::string video = HostProcess::readFile(dir.path() + "run.y4m");
    const std::string header = "YUV4MPEG2 W1024 H768 F30:1 Ip A1:1 C420jpeg\n";
    ASSERT_EQ(video.compare(0, header.size(), header), 0);
    // One luma byte a pixel plus a quarter each for u and v: 6 + 786432 * 3 / 2 = 1179654 bytes.
    const size_t frameBytes = 6 + 1024 * 768 * 3 / 2;
    ASSERT_EQ(video.size(), header.size() + 31 * frameBytes);
    // The video's frame at 0.5 s is the picture of 0.5 s.
    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(dir.path() + "seq/frame-00001.png"));
    ASSERT_EQ(picture.getWidth(), 1024);
    std::vector<uint8_t> planes;
    // PNG loses nothing, so putting the picture through the writer's own conversion must give the
    // very bytes stored in the video.
    Y4mWriter::toYuv420(picture.getData(), 1024, 768, planes);
    // Frames count from 0, so the one at 0.5 s is 0.5 * 30 = 15.
    const size_t at = header.size() + 15 * frameBytes;
    EXPECT_EQ(video.compare(at, 6, "FRAME\n"), 0);
    EXPECT_TRUE(video.compare(at + 6, planes.size(), std::string(planes.begin(), planes.end())) == 0)
        << "frame 15 is another picture";
}

TEST_F(HostModesTest, APictureSequenceFollowsTheScreensAndLeavesTheTraceAsItWas) {
    // Both runs share the seed and each starts with a fresh data folder, so the picture option is
    // the one thing that could change the trace.
    const HostExit plain = run({"--headless", "--fast", "--seconds", "11", "--seed", "5"});
    ASSERT_EQ(plain.code, 0) << plain.err;
    // Kept in memory now, because the second run writes to the same path.
    const std::string before = HostProcess::readFile(dir.path() + "trace.jsonl");
    const HostExit exit = run({"--headless", "--fast", "--seconds", "11", "--seed", "5", "--screenshot-every",
                               "5:" + dir.path() + "seq/frame.png"});
    ASSERT_EQ(exit.code, 0) << exit.err;
    EXPECT_EQ(HostProcess::readFile(dir.path() + "trace.jsonl"), before);
    engine::Image splash, menu;
    ASSERT_TRUE(splash.initWithImageFile(dir.path() + "seq/frame-00000.png"));
    ASSERT_TRUE(menu.initWithImageFile(dir.path() + "seq/frame-00002.png"));  // at 10 s: the menu
    // The compare walks `menu` for the length of `splash`, so it relies on both pictures having
    // the same size.
    EXPECT_FALSE(std::equal(splash.getData(), splash.getData() + splash.getDataLen(), menu.getData()));
    // Marks fall at 0, 5 and 10; number 3 would be at 15, after the end. A file that does not
    // exist reads as empty.
    EXPECT_FALSE(HostProcess::readFile(dir.path() + "seq/frame-00003.png").size());
}

}  // namespace

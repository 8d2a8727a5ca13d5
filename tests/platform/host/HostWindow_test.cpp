// build/lumakisa in a window under a real display (Xvfb in CI): a scripted
// click sequence goes from the splash through the menu into story page 1,
// the same road at the same times as headless, and what the window shows at
// a tick is the software renderer's frame of that tick. Skipped where there
// is no display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/render/Image.h"
#include "tests/platform/engine/audio/OggFixture.h"
#include "tests/platform/host/HostProcess.h"
#include "tools/road/RoadAssets.h"

namespace {

// Story on the resting menu, then "read by myself"; page 1 is up from 14.5 s
// and its fade is over at 15.5 s.
const char* const kToPageOne =
    "12.0 tap 462 260\n"
    "14.0 tap 732 60\n";
constexpr const char* kShotAt = "16";

bool hasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

std::vector<std::string> road(const std::string& trace) {
    std::vector<std::string> out;
    for (const TraceEvent& e : HostProcess::readTrace(trace)) {
        if (e.ev == "scene") out.push_back(std::to_string(e.t) + " scene " + e.field("name"));
        if (e.ev == "effect" || e.ev == "music")
            out.push_back(std::to_string(e.t) + " " + e.ev + " " + e.field("file") + " " + e.field("action"));
    }
    return out;
}

TEST(HostWindow, AScriptedClickSequenceReachesAStoryPageAndTheWindowShowsTheRenderersFrame) {
    if (!hasDisplay()) GTEST_SKIP() << "no display (DISPLAY is not set)";
    lktest::TempDir dir;
    ASSERT_TRUE(RoadAssets::write(dir.path() + "assets"));
    const std::string script = dir.writeText("script.txt", kToPageOne);
    auto args = [&](const std::string& mode, const std::string& name) {
        return std::vector<std::string>{mode,      "--fast",  "--mute",           "--offline",
                                        "--seconds", "16.5",  "--seed",           "3",
                                        "--assets",  dir.path() + "assets",       "--data",
                                        dir.path() + name,    "--script",         script,
                                        "--trace",   dir.path() + name + ".jsonl", "--screenshot-at",
                                        std::string(kShotAt) + ":" + dir.path() + name + "-frame.png"};
    };
    std::vector<std::string> inAWindow = args("--window", "window");
    inAWindow.push_back("--window-shot-at");
    inAWindow.push_back(std::string(kShotAt) + ":" + dir.path() + "window-shown.png");
    const HostExit shown = HostProcess::run(inAWindow, dir.path());
    ASSERT_EQ(shown.code, 0) << shown.err;
    if (shown.out.find("no display for a window") != std::string::npos) GTEST_SKIP() << shown.out;
    EXPECT_NE(shown.out.find("a window of 1024 x 768"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("window picture " + dir.path() + "window-shown.png"), std::string::npos) << shown.out;

    // The road: page 1 after the two clicks, at the headless run's times.
    const std::vector<std::string> inWindow = road(dir.path() + "window.jsonl");
    bool page = false;
    for (const std::string& line : inWindow) page = page || line.find("scene SceneRead1") != std::string::npos;
    EXPECT_TRUE(page) << "no story page reached";
    const HostExit headless = HostProcess::run(args("--headless", "headless"), dir.path());
    ASSERT_EQ(headless.code, 0) << headless.err;
    EXPECT_EQ(inWindow, road(dir.path() + "headless.jsonl"));

    // The window's pixels are the renderer's frame of the same tick.
    engine::Image frame, window;
    ASSERT_TRUE(frame.initWithImageFile(dir.path() + "window-frame.png"));
    ASSERT_TRUE(window.initWithImageFile(dir.path() + "window-shown.png"));
    ASSERT_EQ(window.getWidth(), 1024);
    ASSERT_EQ(window.getHeight(), 768);
    ASSERT_EQ(frame.getDataLen(), window.getDataLen());
    int worst = 0;
    size_t differing = 0, colours = 0;
    const uint8_t* a = frame.getData();
    const uint8_t* b = window.getData();
    for (size_t i = 0; i < frame.getDataLen(); i += 4) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a[i + c] - b[i + c]));
        worst = std::max(worst, d);
        differing += d > 0;
        colours += a[i] != a[0] || a[i + 1] != a[1] || a[i + 2] != a[2];
    }
    EXPECT_LE(worst, 2) << differing << " pixels differ";
    EXPECT_GT(colours, 1000u) << "the page's frame is one flat colour";
    // The headless run's frame of that tick is the same picture.
    engine::Image headlessFrame;
    ASSERT_TRUE(headlessFrame.initWithImageFile(dir.path() + "headless-frame.png"));
    EXPECT_TRUE(std::equal(a, a + frame.getDataLen(), headlessFrame.getData()));
}

}  // namespace

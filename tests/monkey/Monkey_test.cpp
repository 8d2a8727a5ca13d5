// The monkey's short runs: several seeds over the road's assets without and
// with Java, and the missing-asset runs (an empty folder, and a folder with
// the menu's pictures only). Sanitizer builds run fewer simulated minutes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/monkey/MonkeyAssets.h"
#include "tests/monkey/MonkeyFarm.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr double kBuildScale = 0.5;
#else
constexpr double kBuildScale = 1.0;
#endif

struct MonkeyCase {
    const char* name;
    const char* assets;  // a MonkeyAssets kind
    bool java;
    uint32_t seed;
    double minutes;  // simulated, in the normal build
};

// 30 simulated minutes without Java and 8 with it on the road's assets.
const MonkeyCase kCases[] = {
    {"RoadNoJava1", "road", false, 1, 5.0}, {"RoadNoJava2", "road", false, 2, 5.0},
    {"RoadNoJava3", "road", false, 3, 5.0}, {"RoadNoJava4", "road", false, 4, 5.0},
    {"RoadNoJava5", "road", false, 5, 5.0}, {"RoadNoJava6", "road", false, 6, 5.0},
    {"RoadJava7", "road", true, 7, 4.0},    {"RoadJava8", "road", true, 8, 4.0},
};

std::string scratchFor(const std::string& name) {
    const char* tmp = std::getenv("LK_TEST_TMP");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/monkey-" + name;
}

FarmResult runCase(const MonkeyCase& c, double scale = kBuildScale) {
    FarmOptions o;
    o.seed = c.seed;
    o.java = c.java;
    o.jvm = LK_MONKEY_JVM;
    o.jar = LK_MONKEY_JAR;
    o.scratch = scratchFor(c.name);
    o.assets = MonkeyAssets::prepare(c.assets, o.scratch + "-assets");
    o.seconds = c.minutes * 60.0 * scale;
    o.runSeconds = 180.0;
    EXPECT_FALSE(o.assets.empty()) << "the " << c.assets << " assets could not be made";
    return MonkeyFarm::run(o);
}

void print(const char* name, const FarmResult& r) {
    std::string screens;
    for (const auto& [screen, n] : r.screens) screens += " " + screen + "=" + std::to_string(n);
    std::printf("monkey %s: %.0f simulated s, %d app runs (%d ended, %d killed), %llu steps, %llu hand-overs, "
                "%llu missing pictures logged (%zu pictures);%s\n",
                name, r.simulated, r.appRuns, r.ended, r.killed, static_cast<unsigned long long>(r.steps),
                static_cast<unsigned long long>(r.handOvers), static_cast<unsigned long long>(r.missingLogged),
                r.missingPaths.size(), screens.c_str());
}

class MonkeyTest : public ::testing::TestWithParam<MonkeyCase> {};

TEST_P(MonkeyTest, RunsWithoutFault) {
    const MonkeyCase& c = GetParam();
    const FarmResult r = runCase(c);
    print(c.name, r);
    ASSERT_TRUE(r.ok()) << r.report;
    EXPECT_GE(r.simulated, c.minutes * 60.0 * kBuildScale - 1.0);
    // The splash always leads to the menu.
    EXPECT_GT(r.screens.count("SceneMenu"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MonkeyCase>& info) { return std::string(info.param.name); });

// No picture at all: no screen has a button to touch, so the walk ends at the
// menu (its exit dialog opens and closes on the back key); the splash's
// timeline still leads there, and every picture is logged missing.
TEST(MonkeyMissingAssets, EmptyFolderRunsToTheMenu) {
    const MonkeyCase c{"EmptyNoJava", "empty", false, 11, 3.0};
    const FarmResult r = runCase(c, 1.0);
    print(c.name, r);
    ASSERT_TRUE(r.ok()) << r.report;
    EXPECT_GT(r.screens.count("SceneMenu"), 0u);
    EXPECT_GT(r.missingPaths.count("gfx/BackgroundMenu.jpg"), 0u);
    EXPECT_GT(r.missingPaths.count("gfx/SplashBackground.jpg"), 0u);
}

// The menu's pictures only: every screen behind it runs with all of its
// pictures missing, and the walk reaches the goodbye page, which ends the
// application (and the next app run starts afresh).
TEST(MonkeyMissingAssets, ScreensWithoutPicturesRunToTheGoodbyePage) {
    const MonkeyCase c{"MenuOnlyNoJava", "menu", false, 12, 10.0};
    const FarmResult r = runCase(c, 1.0);
    print(c.name, r);
    ASSERT_TRUE(r.ok()) << r.report;
    EXPECT_GT(r.ended, 0);
    EXPECT_GT(r.screens.count("SceneBye"), 0u);
    EXPECT_GT(r.missingLogged, 0u);
    int behindTheMenu = 0;
    for (const auto& [screen, n] : r.screens)
        if (screen.rfind("SceneRead", 0) == 0 || screen.rfind("SceneBermain", 0) == 0) behindTheMenu += n;
    EXPECT_GT(behindTheMenu, 0);
}

}  // namespace

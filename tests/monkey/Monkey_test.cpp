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
constexpr double kBuildScale = 0.25;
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

// 20 simulated minutes without Java, 8 with it, 5 with pictures missing.
const MonkeyCase kCases[] = {
    {"RoadNoJava1", "road", false, 1, 5.0},   {"RoadNoJava2", "road", false, 2, 5.0},
    {"RoadNoJava3", "road", false, 3, 5.0},   {"RoadNoJava4", "road", false, 4, 5.0},
    {"RoadJava5", "road", true, 5, 4.0},      {"RoadJava6", "road", true, 6, 4.0},
    {"MenuOnlyNoJava7", "menu", false, 7, 3.0}, {"EmptyNoJava8", "empty", false, 8, 2.0},
};

std::string scratchFor(const std::string& name) {
    const char* tmp = std::getenv("LK_TEST_TMP");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/monkey-" + name;
}

FarmResult runCase(const MonkeyCase& c) {
    FarmOptions o;
    o.seed = c.seed;
    o.java = c.java;
    o.jvm = LK_MONKEY_JVM;
    o.jar = LK_MONKEY_JAR;
    o.scratch = scratchFor(c.name);
    o.assets = MonkeyAssets::prepare(c.assets, o.scratch + "-assets");
    o.seconds = c.minutes * 60.0 * kBuildScale;
    o.runSeconds = 180.0;
    EXPECT_FALSE(o.assets.empty()) << "the " << c.assets << " assets could not be made";
    return MonkeyFarm::run(o);
}

class MonkeyTest : public ::testing::TestWithParam<MonkeyCase> {};

TEST_P(MonkeyTest, RunsWithoutFault) {
    const MonkeyCase& c = GetParam();
    const FarmResult r = runCase(c);
    ASSERT_TRUE(r.ok()) << r.report;
    EXPECT_GE(r.simulated, c.minutes * 60.0 * kBuildScale - 1.0);
    EXPECT_GT(r.steps, 0u);
    // The splash always leads to the menu.
    EXPECT_GT(r.screens.count("SceneMenu"), 0u);
    std::string screens;
    for (const auto& [screen, n] : r.screens) screens += " " + screen + "=" + std::to_string(n);
    std::printf("monkey %s: %.0f simulated s, %d app runs (%d ended, %d killed), %llu steps, %llu hand-overs, "
                "%llu missing pictures logged;%s\n",
                c.name, r.simulated, r.appRuns, r.ended, r.killed, static_cast<unsigned long long>(r.steps),
                static_cast<unsigned long long>(r.handOvers), static_cast<unsigned long long>(r.missingLogged),
                screens.c_str());
    if (std::string(c.assets) != "road") {
        EXPECT_GT(r.missingLogged, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MonkeyCase>& info) { return std::string(info.param.name); });

}  // namespace

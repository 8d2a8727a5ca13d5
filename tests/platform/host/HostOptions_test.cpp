// The host's command line and input script: what is taken, and the first
// bad word or line named before anything runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/HostOptions.h"
#include "platform/host/HostScript.h"

namespace {

TEST(HostOptions, TakesEveryOption) {
    HostOptions o;
    // An empty string means success. The seed here is 2^32 - 1, the largest an unsigned 32-bit
    // number holds; one more is refused in the next test.
    const std::string error = HostOptionsParser::parse(
        {"--headless", "--no-java", "--assets", "a", "--data", "d", "--seconds", "12.5", "--fast", "--script", "s.txt",
         "--screenshot-at", "3:one.png", "--screenshot-at", "0.5:/tmp/two.png", "--seed", "4294967295", "--trace",
         "t.jsonl", "--library", "lib.so", "--jar", "j.jar"},
        o);
    ASSERT_EQ(error, "");
    EXPECT_FALSE(o.java);
    EXPECT_TRUE(o.fast);
    EXPECT_EQ(o.assets, "a");
    EXPECT_EQ(o.data, "d");
    EXPECT_DOUBLE_EQ(o.seconds, 12.5);
    EXPECT_EQ(o.script, "s.txt");
    // A repeated --screenshot-at adds to the list in command line order, not sorted by time, so
    // the one at 0.5 stays second.
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_DOUBLE_EQ(o.screenshots[1].at, 0.5);
    EXPECT_EQ(o.screenshots[1].file, "/tmp/two.png");
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.trace, "t.jsonl");
    EXPECT_EQ(o.library, "lib.so");
    EXPECT_EQ(o.jar, "j.jar");

    HostOptions defaults;
    ASSERT_EQ(HostOptionsParser::parse({}, defaults), "");
    EXPECT_TRUE(defaults.java);
    EXPECT_FALSE(defaults.fast);
    // The seed is optional, which keeps "none given" apart from a seed of 0.
    EXPECT_FALSE(defaults.seed.has_value());
    EXPECT_DOUBLE_EQ(defaults.seconds, 30.0);
}

TEST(HostOptions, RefusesWhatItCannotUse) {
    // Several of these do parse as numbers: "nan" and "inf" are not finite, -1 and 1e9 fall
    // outside the range taken, and 4294967296 is one past 32 bits. "7x" must fail for what follows
    // the digit.
    const std::vector<std::vector<std::string>> bad = {
        {"--window"},
        {"--seconds"},
        {"--seconds", "ten"},
        {"--seconds", "-1"},
        {"--seconds", "nan"},
        {"--seconds", "1e9"},
        {"--seed", "-3"},
        {"--seed", "4294967296"},
        {"--seed", "7x"},
        {"--screenshot-at", "shot.png"},
        {"--screenshot-at", "5:"},
        {"--screenshot-at", "inf:shot.png"},
        {"--trace"},
        {"--assets", ""},
    };
    for (const auto& args : bad) {
        HostOptions o;
        EXPECT_NE(HostOptionsParser::parse(args, o), "") << args[0] << (args.size() > 1 ? " " + args[1] : "");
    }
}

TEST(HostScript, ReadsEveryStepInTimeOrder) {
    std::vector<ScriptStep> steps;
    // The tap at 12 comes first in the text but last in the result. Indented lines and a "\r\n"
    // ending are taken as well.
    const std::string text =
        "# the road\n"
        "\n"
        "12 tap 462 260\n"
        "  1.5 down 2 10.5 -20\n"
        "1.5 move 2 11 21\n"
        "1.5 up 2 12 22\r\n"
        "3 key back\n"
        "4 pause\n"
        "5 resume\n";
    ASSERT_EQ(HostScript::parse(text, steps), "");
    ASSERT_EQ(steps.size(), 7u);
    using K = ScriptStep::Kind;
    // The three steps at 1.5 keep the order they have in the text. A sort that mixed equal times
    // could put an up before its down.
    const K kinds[] = {K::Down, K::Move, K::Up, K::KeyBack, K::Pause, K::Resume, K::Tap};
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].kind, kinds[i]) << i;
    EXPECT_EQ(steps[0].id, 2);
    EXPECT_FLOAT_EQ(steps[0].x, 10.5f);
    EXPECT_FLOAT_EQ(steps[0].y, -20.f);
    // The comment and the blank line count too, so the number matches what an editor shows.
    EXPECT_EQ(steps[0].line, 4);
    EXPECT_DOUBLE_EQ(steps[6].at, 12.0);
    EXPECT_FLOAT_EQ(steps[6].x, 462.f);
}

TEST(HostScript, NamesTheFirstBadLineAndKeepsNothing) {
    // In the second case the first line is good, yet no step of it may remain. "down" takes an id
    // before x and y, so "1 down 1 2" is one number short. 1e30 is a number, but too large for a
    // position.
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"1 tap 1\n", "line 1"},
        {"1 tap 1 2\n2 tap x 2\n", "line 2"},
        {"-1 tap 1 2\n", "line 1"},
        {"1 down -1 1 2\n", "line 1"},
        {"1 down 1 2\n", "line 1"},
        {"1 key home\n", "line 1"},
        {"1 pause now\n", "line 1"},
        {"soon tap 1 2\n", "line 1"},
        {"1 jump 1 2\n", "line 1"},
        {"1 tap 1e30 2\n", "line 1"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptStep> steps;
        const std::string error = HostScript::parse(c.text, steps);
        EXPECT_NE(error.find(c.line), std::string::npos) << c.text << " -> " << error;
        EXPECT_TRUE(steps.empty()) << c.text;
    }
    std::vector<ScriptStep> steps;
    // A script that cannot be read is reported through the same returned text as a bad line.
    EXPECT_NE(HostScript::load("/no/such/script.txt", steps), "");
}

}  // namespace

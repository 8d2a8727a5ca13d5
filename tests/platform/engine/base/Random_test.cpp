/*
 * Puts RandomEngine into a known state and checks what it then draws: repeatable sequences, exact
 * values for one seed, bounds and an even spread. The engine is reached through static calls and
 * keeps its state between tests, so the fixture reseeds it before each one. Tests that expect
 * exact numbers seed again right before the draw, because each draw moves the state on.
 */
#include "platform/engine/base/Random.h"

#include <climits>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using engine::RandomEngine;

namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { RandomEngine::seed(12345); }
};

TEST_F(RandomTest, SameSeedGivesTheSameSequence) {
    std::vector<int> first, second;
    RandomEngine::seed(99);
    for (int i = 0; i < 50; ++i) first.push_back(RandomEngine::randomInt(-1000, 1000));
    RandomEngine::seed(99);
    for (int i = 0; i < 50; ++i) second.push_back(RandomEngine::randomInt(-1000, 1000));
    EXPECT_EQ(first, second);
}

TEST_F(RandomTest, MappingIsOurOwnAndFixed) {
    // The standard seed: first raw draw 3499211612, taken as it is (below the
    // rejection limit) and reduced modulo the span.
    RandomEngine::seed(5489);
    // The span is 10, and 3499211612 modulo 10 is 2, added to the minimum 0.
    EXPECT_EQ(RandomEngine::randomInt(0, 9), 2);
    RandomEngine::seed(5489);
    // The full int range spans 2^32 values, one more than 32 bits can hold, so the raw draw is
    // just added to INT_MIN: -2147483648 + 3499211612 = 1351727964.
    EXPECT_EQ(RandomEngine::randomInt(INT_MIN, INT_MAX), static_cast<int>(int64_t(INT_MIN) + 3499211612LL));
    RandomEngine::seed(5489);
    // Comparing addresses draws nothing, so the next line still sees the first raw value.
    EXPECT_EQ(&RandomEngine::getEngine(), &RandomEngine::getEngine());
    EXPECT_EQ(RandomEngine::getEngine()(), 3499211612u);
}

TEST_F(RandomTest, IntegersStayWithinInclusiveBounds) {
    struct Case {
        int min, max;
    } cases[] = {{3, 3}, {0, 1}, {-5, 5}, {-3, -1}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 2, INT_MAX},
                 {INT_MIN, INT_MAX}, {10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        // The case {10, 0} passes its bounds reversed and is still expected to give values from 0
        // to 10.
        int lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        for (int i = 0; i < 500; ++i) {
            int v = RandomEngine::randomInt(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
}

TEST_F(RandomTest, SmallRangesAreCoveredEvenly) {
    std::map<int, int> counts;
    // 41000 draws over 41 values average 1000 each. The standard deviation is about 31, so the
    // limits 800 and 1200 leave over six deviations on either side.
    constexpr int kDraws = 41000;
    for (int i = 0; i < kDraws; ++i) ++counts[RandomEngine::randomInt(0, 40)];
    ASSERT_EQ(counts.size(), 41u);
    EXPECT_EQ(counts.begin()->first, 0);
    EXPECT_EQ(counts.rbegin()->first, 40);
    for (const auto& [value, n] : counts) {
        EXPECT_GT(n, 800) << value;
        EXPECT_LT(n, 1200) << value;
    }
}

TEST_F(RandomTest, FloatsStayInTheHalfOpenRange) {
    struct Case {
        // 1.0000001f is the next float after 1, so 1 is the only allowed result there, and a
        // result rounded up would hit the excluded maximum. The case {100, 100} has no value below
        // its maximum and must give the minimum.
        float min, max;
    } cases[] = {{0.f, 1.f}, {-2.f, 2.f}, {1.f, 1.0000001f}, {100.f, 100.f}};
    for (const Case& c : cases) {
        for (int i = 0; i < 2000; ++i) {
            float v = RandomEngine::randomFloat(c.min, c.max);
            ASSERT_GE(v, c.min);
            if (c.max > c.min) ASSERT_LT(v, c.max);
            else ASSERT_EQ(v, c.min);
        }
    }
    for (int i = 0; i < 2000; ++i) {
        float u = RandomEngine::random0To1();
        ASSERT_GE(u, 0.f);
        ASSERT_LT(u, 1.f);
    }
}

}  // namespace

/*
 * Draws from one shared generator that each test seeds first, so its results repeat: whole-number
 * ranges must leave out their upper bound, fractions may touch both ends, and the same seed must
 * bring back the same whole number and then the same fraction.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using engine::Random;

TEST(Random, WholeNumbersExcludeTheUpperBoundAndReachTheLower) {
    Random::seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(Random::range(4, 4), 4) << "an empty range gives its lower bound";
}

TEST(Random, FractionsStayInsideBothEnds) {
    Random::seed(11);
    for (int i = 0; i < 100000; ++i) {
        const float v = Random::range(0.7f, 1.0f);
        ASSERT_GE(v, 0.7f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    Random::seed(42);
    const int a = Random::range(0, 1000000);
    const float b = Random::value();
    Random::seed(42);
    EXPECT_EQ(Random::range(0, 1000000), a);
    EXPECT_EQ(Random::value(), b);
}

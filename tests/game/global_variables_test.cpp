// Balance values, and the random damage multiplier's range over many draws.
#include "game/core/GlobalVariables.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

using game::GlobalVariables;

// Pins two balance constants, then draws the damage multiplier 200,000 times to check that it
// stays within 0.7 to 1.0 and comes close to both ends.
TEST(GlobalVariables, Constants) {
    EXPECT_EQ(GlobalVariables::DmgPerLevelMultiplier, 1.5f);
    EXPECT_EQ(GlobalVariables::HealthPerLevelMultiplier, 8);
}

TEST(GlobalVariables, RandomDamageMultiplierStaysWithinItsRangeAndCoversIt) {
    // A fixed seed repeats the same draws on every run, so the coverage checks cannot fail by
    // chance.
    engine::Random::seed(12345);
    // Both start beyond the opposite end of the range, so the first draw replaces them.
    float lowest = 2.0f;
    float highest = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const float m = GlobalVariables::RandomDamageMultiplier();
        ASSERT_GE(m, 0.7f);
        ASSERT_LE(m, 1.0f);
        lowest = std::min(lowest, m);
        highest = std::max(highest, m);
    }
    EXPECT_LT(lowest, 0.701f);
    EXPECT_GT(highest, 0.999f);
}

}  // namespace

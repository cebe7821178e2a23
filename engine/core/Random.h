// The game's one seedable random generator and its draw conventions:
// whole numbers from a to b - 1 (upper bound excluded), fractions in [0, 1] with both ends included.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void seed(std::uint64_t seed);
    // Whole number in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // Fraction in [minInclusive, maxInclusive], both ends reachable.
    static float range(float minInclusive, float maxInclusive);
    // Fraction in [0, 1], both ends reachable.
    static float value();

private:
    static std::mt19937_64& engine();
};

}  // namespace engine

#include "engine/core/Random.h"

namespace engine {

std::mt19937_64& Random::engine() {
    static std::mt19937_64 generator(20261223ULL);
    return generator;
}

void Random::seed(std::uint64_t s) { engine().seed(s); }

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(engine());
}

float Random::value() {
    // 24 random bits spread over 2^24 - 1 steps: 0 and 1 are both reachable and every
    // step is exactly representable as a float.
    constexpr double kSteps = static_cast<double>((1u << 24) - 1);
    const std::uint64_t bits = engine()() >> 40;
    return static_cast<float>(static_cast<double>(bits) / kSteps);
}

float Random::range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    const float v = minInclusive + (maxInclusive - minInclusive) * value();
    return v > maxInclusive ? maxInclusive : v;
}

}  // namespace engine

/*
 * Computes the eased fraction of a tween without keeping any state. evaluateEase deals with the
 * two ends itself and passes what lies strictly between them to curve, which picks the formula.
 * The three bounce curves share outBounce, mirrored or squeezed into halves.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;          // overshoot of the Back curves (about 10 %)
// InOutBack plays each half at half height, which would also halve the overshoot. The larger
// factor, about 2.595, brings it back to about 10 %.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;

float outBounce(float t) {
    // Four parabolic hops, each lower than the one before.
    constexpr float n = 7.5625f;
    // n is d squared, so the first piece reaches 1 at t = 1 / 2.75, about 0.364. The later pieces
    // touch 1 at both of their ends and dip to 0.75, 0.9375 and 0.984375 between, so the pieces
    // join without a jump.
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.0f * t * t;
            // The second half is the first turned by half a turn: 0.25 gives 0.125 and 0.75 gives
            // u = 0.5, hence 0.875.
            const float u = -2.0f * t + 2.0f;
            return 1.0f - u * u * 0.5f;
        }
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = -2.0f * t + 2.0f;
            return 1.0f - u * u * u * 0.5f;
        }
        // The squared term wins at first, so the value goes below 0: at t = 0.5 it is about
        // -0.088.
        case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) * 0.5f;
            }
            // u runs from -1 to 0 here; at -1 the result is 0.5, where the first half ends.
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) * 0.5f;
        }
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
        case Ease::InBounce: return 1.0f - outBounce(1.0f - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce:
            // Each half rescales t to 0..1 and the result to half height: t = 0.25 uses
            // outBounce(0.5), about 0.766, and gives about 0.117.
            return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + outBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached only by a value that is none of the enumerators, which then plays as linear.
    return t;
}

}  // namespace

float evaluateEase(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    // The formulas alone would not end exactly: OutElastic at 1 comes to about 1.0005.
    if (t >= 1.0f) return 1.0f;
    return curve(ease, t);
}

}  // namespace engine

/*
 * Turns a played fraction into a punch or shake offset. A punch is a plain function of its
 * arguments, so it can be asked for at any fraction in any order. A shake keeps state: reset
 * stores the settings, and offsetAt walks forward segment by segment, drawing random targets as it
 * needs them and blending between the two around the current fraction.
 */
#include "engine/tween/TweenEffects.h"

#include <cmath>

#include "engine/core/Random.h"

namespace engine {
namespace {

Vec3 randomDirection() {
    for (int tries = 0; tries < 32; ++tries) {
        const Vec3 v{Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f)};
        const float l = v.sqrLength();
        // Keeping only points inside the unit ball makes all directions equally likely; the
        // corners of the cube would otherwise be favoured. Very short vectors are dropped because
        // dividing by their length would magnify rounding.
        if (l > 1e-4f && l <= 1.0f) return v / std::sqrt(l);
    }
    return Vec3::right();
}

// A unit vector at right angles to `v` (a unit vector), in a random direction around it.
Vec3 randomPerpendicular(Vec3 v) {
    for (int tries = 0; tries < 32; ++tries) {
        const Vec3 p = cross(v, randomDirection());
        // A direction nearly parallel to v gives a cross product near zero, which has no usable
        // direction, so another is drawn.
        if (p.sqrLength() > 1e-4f) return p.normalized();
    }
    // Picks an axis that v does not lie close to, so this product cannot vanish.
    const Vec3 p = cross(v, std::fabs(v.x) < 0.9f ? Vec3::right() : Vec3::up());
    return p.normalized();
}

}  // namespace

int punchSwings(float duration, int vibrato) {
    // Rounded to whole swings so the sine ends at zero: 0.25 seconds at 10 per second is 2.5,
    // which becomes 3.
    const int swings = static_cast<int>(std::lround(static_cast<double>(vibrato) * duration));
    return swings < 1 ? 1 : swings;
}

Vec3 punchOffset(Vec3 punch, float t, int swings, float elasticity) {
    if (!(t > 0.0f) || t >= 1.0f) return {};
    if (swings < 1) swings = 1;
    const float e = clamp01(elasticity);
    float wave = std::sin(2.0f * kPi * t * static_cast<float>(swings));
    if (wave < 0) wave *= e;
    // Full strength up to the first peak, then a straight fade to nothing at the end.
    const float peak = 0.25f / static_cast<float>(swings);
    // With 2 swings the peak is at 0.125. At t = 0.375 the sine is -1, an elasticity of 0.5 makes
    // it -0.5, and the fade of 0.625 / 0.875 leaves about -0.36 of the punch.
    const float decay = t <= peak ? 1.0f : (1.0f - t) / (1.0f - peak);
    return punch * (wave * decay);
}

int shakePoints(float duration, int vibrato) {
    const int points = static_cast<int>(std::lround(static_cast<double>(vibrato) * duration));
    return points < 2 ? 2 : points;
}

void ShakePath::reset(int points, Vec3 strength, float randomness, bool fadeOut) {
    points_ = points < 2 ? 2 : points;
    strength_ = strength;
    randomness_ = randomness < 0 ? 0 : (randomness > 180 ? 180 : randomness);
    fadeOut_ = fadeOut;
    // Draws nothing yet; it makes the next offsetAt start a new path.
    drawn_ = false;
}

Vec3 ShakePath::target(int point) {
    if (point >= points_) return {};  // the path ends where it started
    // After the first target direction_ has length 1, so a short one means there is no earlier
    // direction to turn from.
    if (point == 1 || direction_.sqrLength() < 0.5f) {
        direction_ = randomDirection();
    } else {
        const float angle = Random::range(-randomness_, randomness_);
        const Vec3 back = -direction_;
        // The axis is at right angles to back, so the result is tilted from back by exactly the
        // angle. With randomness_ at 0 the shake goes straight back and forth.
        direction_ = (Quat::angleAxis(angle, randomPerpendicular(back)) * back).normalized();
    }
    // Only the axes that shake take part, so a sideways shake keeps its full strength.
    direction_ = Vec3{strength_.x != 0 ? direction_.x : 0, strength_.y != 0 ? direction_.y : 0,
                      strength_.z != 0 ? direction_.z : 0};
    // Dropping the still axes can leave almost nothing to normalize, so an axis that shakes is
    // used, with a random sign.
    if (direction_.sqrLength() < 1e-8f) {
        direction_ = strength_.x != 0 ? Vec3::right() : (strength_.y != 0 ? Vec3::up() : Vec3::forward());
        if (Random::value() < 0.5f) direction_ = -direction_;
    }
    direction_ = direction_.normalized();
    // With 5 points the first target has 0.8 of the strength and the fourth 0.2.
    const float fade = fadeOut_ ? 1.0f - static_cast<float>(point) / static_cast<float>(points_) : 1.0f;
    return scale(direction_, strength_) * fade;
}

void ShakePath::advance() {
    ++segment_;
    prev_ = next_;
    // Keeps next_ one target ahead of segment_. Skipped segments are drawn too, since a direction
    // depends on the one before it.
    next_ = target(segment_ + 1);
}

Vec3 ShakePath::offsetAt(float t) {
    t = clamp01(t);
    const float scaled = t * static_cast<float>(points_);
    // With 4 points, t = 0.6 gives 2.4: segment 2, and 0.4 of the way from the second target to
    // the third.
    int segment = static_cast<int>(scaled);
    if (segment >= points_) segment = points_ - 1;
    // Passed targets are not kept, so an earlier segment needs a new path. Going back within the
    // current segment keeps the path.
    if (!drawn_ || segment < segment_) {
        drawn_ = true;
        segment_ = 0;
        direction_ = {};
        prev_ = {};
        next_ = target(1);
    }
    while (segment_ < segment) advance();
    if (t >= 1.0f) return {};
    return lerp(prev_, next_, scaled - static_cast<float>(segment_));
}

}  // namespace engine

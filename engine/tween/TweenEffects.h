// The offsets of punch and shake tweens, as functions of the played fraction.
//
// A punch swings a value towards `punch` and back, oscillating with a decaying amplitude
// and ending exactly where it started. `elasticity` (0..1) is how far each swing goes past
// the start on the opposite side: 1 swings fully to -punch, 0 only back to the start.
//
// A shake jumps between random offsets within `strength` (per axis), each direction turned
// from the opposite of the last by up to `randomness` degrees, and ends at zero offset;
// with `fadeOut` the offsets shrink steadily towards the end.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// Number of full swings of a punch lasting `duration` seconds at `vibrato` swings per second.
int punchSwings(float duration, int vibrato);
// Offset of a punch with `swings` full swings at played fraction `t` (0..1).
Vec3 punchOffset(Vec3 punch, float t, int swings, float elasticity);

// The random path of one shake, drawn point by point from engine::Random as it is played.
class ShakePath {
public:
    // `points` shake targets over the whole shake (at least 2), the last one at zero offset.
    void reset(int points, Vec3 strength, float randomness, bool fadeOut);
    // Offset at played fraction `t` (0..1). Moving backwards draws a new path from the start.
    Vec3 offsetAt(float t);

private:
    void advance();
    Vec3 target(int point);

    int points_ = 2;
    Vec3 strength_{};
    float randomness_ = 90;
    bool fadeOut_ = true;
    int segment_ = 0;  // the path runs from prev_ to next_ during this segment
    Vec3 prev_{};
    Vec3 next_{};
    Vec3 direction_{};
    bool drawn_ = false;
};

// Number of shake points of a shake lasting `duration` seconds at `vibrato` points per second.
int shakePoints(float duration, int vibrato);

}  // namespace engine

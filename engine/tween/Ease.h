// Easing curves for tweens: each maps the played fraction of a tween (0..1) to the
// fraction of the way from its start value to its end value. Every curve returns exactly
// 0 at 0 and exactly 1 at 1; the Back and Elastic curves overshoot in between.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased fraction for a played fraction `t`; `t` is clamped to [0, 1].
float evaluateEase(Ease ease, float t);

}  // namespace engine

#include "game/ui/CounterAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void CounterAnimation::Reset() {
    stopRoutine(playing_);
    transform().setLocalScale(engine::Vec3::one());
}

void CounterAnimation::Play(std::string_view state) {
    Reset();
    state_ = std::string(state);
    ++plays_;
    if (isActiveAndEnabled()) playing_ = startRoutine(bounce());
}

engine::Routine CounterAnimation::bounce() {
    for (float t = 0; t < kDuration;) {
        co_await engine::NextFrame();
        t += engine::Time::unscaledDeltaTime();
        const float s = 1 + kSwell * std::sin(engine::kPi * engine::clamp01(t / kDuration));
        transform().setLocalScale({s, s, 1});
    }
    transform().setLocalScale(engine::Vec3::one());
    playing_ = {};
}

}  // namespace game

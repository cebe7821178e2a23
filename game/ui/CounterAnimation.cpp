/*
 * Runs one scale punch at a time on the object's own transform; Play goes through Reset first, so
 * a restart never begins from a half-swollen scale.
 */
#include "game/ui/CounterAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void CounterAnimation::Reset() {
    playing_.kill();
    transform().setLocalScale(engine::Vec3::one());
}

void CounterAnimation::Play(std::string_view state) {
    Reset();
    state_ = std::string(state);
    ++plays_;
    playing_ = engine::Tweens::punchScale(transform(), {kSwell, kSwell, 0}, kDuration, 4, 0.5f).setUnscaled();
}

}  // namespace game

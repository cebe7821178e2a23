// The fire mage's ball: cast standing still, then a ball of fire at the skill's target for the
// rank's percentage of the magic power.
#pragma once

#include "game/combat/skills/MageMissile.h"

namespace game {

class MageFireBall : public MageMissile {
public:
    MageFireBall() : MageMissile(SkillState::MageFireBall, {"Effects/FireBall", "FireBallPivot", 0.3f, 0.5f}) {}

protected:
    float Damage(const Character& owner) override;
    void Close(Character& owner, const engine::Handle<Character>& target) override;
};

}  // namespace game

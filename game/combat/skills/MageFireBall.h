// The fire mage's ball: cast standing still, then a ball of fire at the skill's target for the
// rank's percentage of the magic power.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class MageFireBall : public SkillBase {
public:
    MageFireBall() : SkillBase(SkillState::MageFireBall) {}

protected:
    engine::Routine Use() override;
};

}  // namespace game

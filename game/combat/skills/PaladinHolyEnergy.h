// The paladin's holy energy: one homing missile of light at every living enemy.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class PaladinHolyEnergy : public SkillBase {
public:
    PaladinHolyEnergy() : SkillBase(SkillState::PaladinHolyEnergy) {}

protected:
    engine::Routine Use() override;
};

}  // namespace game

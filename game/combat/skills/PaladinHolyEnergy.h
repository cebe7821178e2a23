// The skill PaladinHolyEnergy: holy energy thrown at every enemy.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class PaladinHolyEnergy : public SkillBase {
public:
    PaladinHolyEnergy() : SkillBase(SkillState::PaladinHolyEnergy) {}
};

}  // namespace game

// The skill WarriorCharge: rush to the target and strike.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class WarriorCharge : public SkillBase {
public:
    WarriorCharge() : SkillBase(SkillState::WarriorCharge) {}
};

}  // namespace game

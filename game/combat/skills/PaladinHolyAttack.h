// The skill PaladinHolyAttack: a strong holy strike.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class PaladinHolyAttack : public SkillBase {
public:
    PaladinHolyAttack() : SkillBase(SkillState::PaladinHolyAttack) {}
};

}  // namespace game

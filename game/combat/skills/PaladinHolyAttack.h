// The paladin's holy strike: walks up to the skill's target and smites it.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class PaladinHolyAttack : public SkillBase {
public:
    PaladinHolyAttack() : SkillBase(SkillState::PaladinHolyAttack) {}

protected:
    engine::Routine Use() override;
};

}  // namespace game

// The skill RogueFastAttack: vanish behind the target and strike four times.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class RogueFastAttack : public SkillBase {
public:
    RogueFastAttack() : SkillBase(SkillState::RogueFastAttack) {}
};

}  // namespace game

// The skill WarriorHit: approach and strike.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class WarriorHit : public SkillBase {
public:
    WarriorHit() : SkillBase(SkillState::WarriorHit) {}
};

}  // namespace game

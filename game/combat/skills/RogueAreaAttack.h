// The skill RogueAreaAttack: chop everything around the rogue.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class RogueAreaAttack : public SkillBase {
public:
    RogueAreaAttack() : SkillBase(SkillState::RogueAreaAttack) {}
};

}  // namespace game

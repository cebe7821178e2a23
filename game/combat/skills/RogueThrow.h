// The skill RogueThrow: throw a blade at the target.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class RogueThrow : public SkillBase {
public:
    RogueThrow() : SkillBase(SkillState::RogueThrow) {}
};

}  // namespace game

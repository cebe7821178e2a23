// The skill MageIceBlock: the mage turns into an ice block.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class MageIceBlock : public SkillBase {
public:
    MageIceBlock() : SkillBase(SkillState::MageIceBlock) {}
};

}  // namespace game

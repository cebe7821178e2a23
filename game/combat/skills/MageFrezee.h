// The skill MageFrezee: a wave that freezes the enemies in range.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class MageFrezee : public SkillBase {
public:
    MageFrezee() : SkillBase(SkillState::MageFrostArea) {}
};

}  // namespace game

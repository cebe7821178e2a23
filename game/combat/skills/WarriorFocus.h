// The skill WarriorFocus: a chance to dodge the next hits.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class WarriorFocus : public SkillBase {
public:
    WarriorFocus() : SkillBase(SkillState::WarriorFocus) {}
};

}  // namespace game

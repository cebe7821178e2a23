// The warrior's focus: with the rank's chance, the next hit on the warrior is absorbed.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class WarriorFocus : public SkillBase {
public:
    WarriorFocus() : SkillBase(SkillState::WarriorFocus) {}

protected:
    engine::Routine Use() override;
};

}  // namespace game

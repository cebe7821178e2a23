// The frost mage's frost area (class MageFrezee): hurts and freezes every enemy within 4 for five
// seconds; frozen enemies cannot walk and their behaviour stops while "IsFrozen" is set.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class MageFrezee : public SkillBase {
public:
    MageFrezee() : SkillBase(SkillState::MageFrostArea) {}

protected:
    engine::Routine Use() override;
};

}  // namespace game

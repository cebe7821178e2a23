// The fire mage's meteor: a long cast (the skill buttons stay usable and another skill cancels
// it), then a meteor falls from the sky on the skill's target.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class MageMeteorStrike : public SkillBase {
public:
    MageMeteorStrike() : SkillBase(SkillState::MageMeteorStrike) {}

protected:
    engine::Routine Use() override;
};

}  // namespace game

// The frost mage's bolt: cast standing still, then a bolt of ice at the skill's target.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class MageFrostBolt : public SkillBase {
public:
    MageFrostBolt() : SkillBase(SkillState::MageFrostBolt) {}

protected:
    engine::Routine Use() override;
};

}  // namespace game

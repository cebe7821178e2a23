// The frost mage's ice block: encased for three seconds, the mage cannot be hurt or moved.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class MageIceBlock : public SkillBase {
public:
    MageIceBlock() : SkillBase(SkillState::MageIceBlock) {}

protected:
    engine::Routine Use() override;
};

}  // namespace game

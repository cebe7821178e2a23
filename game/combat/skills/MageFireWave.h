// The fire mage's wave: a ring of fire hurts every enemy within 3.5.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class MageFireWave : public SkillBase {
public:
    MageFireWave() : SkillBase(SkillState::MageFireWave) {}

protected:
    engine::Routine Use() override;
};

}  // namespace game

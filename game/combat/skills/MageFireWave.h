// The skill MageFireWave: a wave of fire around the mage.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class MageFireWave : public SkillBase {
public:
    MageFireWave() : SkillBase(SkillState::MageFireWave) {}
};

}  // namespace game

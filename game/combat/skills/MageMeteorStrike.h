// The skill MageMeteorStrike: a cast meteor onto the target.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class MageMeteorStrike : public SkillBase {
public:
    MageMeteorStrike() : SkillBase(SkillState::MageMeteorStrike) {}
};

}  // namespace game

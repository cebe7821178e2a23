// The skill MageFireBall: a cast fire ball at the target.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class MageFireBall : public SkillBase {
public:
    MageFireBall() : SkillBase(SkillState::MageFireBall) {}
};

}  // namespace game

// The skill PaladinGodHeal: heals every hero.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class PaladinGodHeal : public SkillBase {
public:
    PaladinGodHeal() : SkillBase(SkillState::PaladinGodHeal) {}
};

}  // namespace game

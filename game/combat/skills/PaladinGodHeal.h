// The paladin's heal: every hero of the fight is healed by the magic power.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class PaladinGodHeal : public SkillBase {
public:
    PaladinGodHeal() : SkillBase(SkillState::PaladinGodHeal) {}

protected:
    engine::Routine Use() override;
};

}  // namespace game

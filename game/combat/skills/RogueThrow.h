// The rogue's throw: a blade flies at the skill's target for the attack power.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class RogueThrow : public SkillBase {
public:
    RogueThrow() : SkillBase(SkillState::RogueThrow) {}

protected:
    engine::Routine Use() override;
};

}  // namespace game

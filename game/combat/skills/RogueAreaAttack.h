// The rogue's whirl ("Chop"): ten pulses of blades, 0.5 s apart, hurt every enemy within 1.5.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class RogueAreaAttack : public SkillBase {
public:
    RogueAreaAttack() : SkillBase(SkillState::RogueAreaAttack) {}

protected:
    engine::Routine Use() override;
};

}  // namespace game

// The rogue's fast attack: vanishes in smoke, reappears behind the skill's target and strikes it
// four times, 0.4 s apart, each for the rank's share of the attack power.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class RogueFastAttack : public SkillBase {
public:
    RogueFastAttack() : SkillBase(SkillState::RogueFastAttack) {}

protected:
    engine::Routine Use() override;
};

}  // namespace game

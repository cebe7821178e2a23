// The warrior's charge: rushes at the skill's target at speed 15 and strikes it for the rank's
// percentage of the attack power. Refused (with a warning, no cooldown) when the target is
// closer than 1.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class WarriorCharge : public SkillBase {
public:
    static constexpr float kChargeSpeed = 15;
    static constexpr float kReach = 1.2f;
    static constexpr float kMinDistance = 1;

    WarriorCharge() : SkillBase(SkillState::WarriorCharge) {}

    // An interrupted charge gives the hero its walking speed back.
    void ResetValues() override;

protected:
    engine::Routine Use() override;

private:
    void restoreSpeed(Character& owner);
    float mWalkSpeed = -1;  // the runner's speed before the charge; -1 when none is running
};

}  // namespace game

// The warrior's strike: walks up to the skill's target and hits it hard (bonus + attack power).
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class WarriorHit : public SkillBase {
public:
    WarriorHit() : SkillBase(SkillState::WarriorHit) {}

protected:
    engine::Routine Use() override;
};

}  // namespace game

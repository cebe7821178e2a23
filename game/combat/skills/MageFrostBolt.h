// The frost mage's bolt: cast standing still, then a bolt of ice at the skill's target.
#pragma once

#include "game/combat/skills/MageMissile.h"

namespace game {

class MageFrostBolt : public MageMissile {
public:
    MageFrostBolt() : MageMissile(SkillState::MageFrostBolt, {"Effects/FrostBolt", "FrostboltPivot", 0.5f, 0}) {}

protected:
    float Damage(const Character& owner) override;
    void Close(Character& owner, const engine::Handle<Character>& target) override;
};

}  // namespace game

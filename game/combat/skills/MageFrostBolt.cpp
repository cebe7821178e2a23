#include "game/combat/skills/MageFrostBolt.h"

#include "game/combat/skills/SkillActions.h"

namespace game {

using namespace skills;

float MageFrostBolt::Damage(const Character& owner) {
    return static_cast<float>(Bonus(*this) + Trunc(Multiplier() * MagicPower(owner)));
}

void MageFrostBolt::Close(Character& owner, const engine::Handle<Character>& target) {
    // The use is closed first, so the attack begins in this very frame.
    owner.StopUsingSkill(false);
    ResumeAttack(owner, target);
    owner.ResetSkillTarget();
}

}  // namespace game

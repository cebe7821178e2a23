#include "game/combat/skills/MageFireBall.h"

#include "game/combat/skills/SkillActions.h"

namespace game {

using namespace skills;

float MageFireBall::Damage(const Character& owner) {
    // The bonus is the percentage of the magic power; no random multiplier.
    const int power = MagicPower(owner);
    return static_cast<float>(Trunc(static_cast<float>(power) + static_cast<float>((Bonus(*this) - 100) * power) * 0.01f));
}

void MageFireBall::Close(Character& owner, const engine::Handle<Character>& target) {
    // The attack is started while the use is still open, so it begins a frame later.
    ResumeAttack(owner, target);
    owner.ResetSkillTarget();
    owner.StopUsingSkill(false);
}

}  // namespace game

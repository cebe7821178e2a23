/*
 * Throws one blade after a 0.2 second delay and holds the use open until it stops flying, then
 * sends the rogue back to attacking.
 */
#include "game/combat/skills/RogueThrow.h"

#include "game/combat/RangedObject.h"
#include "game/combat/skills/SkillActions.h"

namespace game {

using namespace skills;

engine::Routine RogueThrow::Use() {
    Character& owner = *Owner().get();
    const std::uint32_t use = CurrentUse(owner);
    const engine::Handle<Character> target = owner.mSkillTarget;
    // The cooldown starts before the target is tested, so it is spent even when the target falls
    // during the delay and no blade is thrown.
    owner.StartCooldown();
    co_await engine::Wait(0.2f);
    if (Standing(target)) {
        Sound(SoundType::throw_rogue);
        const engine::Handle<RangedObject> blade(
            Launch("Effects/Throw", owner.transform().position() + engine::Vec3{0, 0.5f, 0}, 0.3f, owner, *target.get(), 7,
                   static_cast<float>(Trunc(Multiplier() * AttackPower(owner))), 0.7f, false));
        while (Flying(blade)) co_await engine::NextFrame();
    }
    EndOwnUse(owner, use);
    ResumeAttack(owner, target);
}

}  // namespace game

/*
 * Walks the hero into reach, then lands one blow after a short wind-up. WalkIntoReach reports
 * through `reached`, and only InReach leads on to the cooldown and the strike.
 */
#include "game/combat/skills/WarriorHit.h"

#include "game/combat/skills/SkillActions.h"

namespace game {

using namespace skills;

engine::Routine WarriorHit::Use() {
    Character& owner = *Owner().get();
    const std::uint32_t use = CurrentUse(owner);
    const engine::Handle<Character> target = owner.mSkillTarget;
    if (Cooldown() > 0) {
        EndOwnUse(owner, use);
        co_return;
    }
    co_await engine::NextFrame();
    if (engine::NavMeshAgent* agent = owner.NavigationAgent.get()) agent->setStoppingDistance(1);
    Reach reached = Reach::Gone;
    co_await WalkIntoReach(owner, target, 1, reached);
    if (reached != Reach::InReach) {
        // Out of reach: nothing is spent, and the hero goes back to attacking.
        if (reached == Reach::Stalled) ResumeAttack(owner, target);
        EndOwnUse(owner, use, true);
        co_return;
    }
    owner.StartCooldown();
    owner.PlayAnimation("Attack_0", 0.1f);
    co_await engine::Wait(0.1f);
    // The target can fall during the wind-up; the cooldown has started by then and stays spent.
    if (!Standing(target)) {
        EndOwnUse(owner, use, true);
        co_return;
    }
    ShakeCamera(0.5f, 0.2f);
    Sound(SoundType::rogue_attack);
    PlaySceneEffect("Hit", target->transform().position() + engine::Vec3{0, 0.8f, 0});
    // Only the attack power is scaled and truncated, the bonus is added whole: bonus 20, attack
    // power 50 and multiplier 0.75 give 20 + 37 = 57.
    Strike(owner, *target.get(), static_cast<float>(Bonus(*this) + Trunc(Multiplier() * AttackPower(owner))));
    ResumeAttack(owner, target);
    EndOwnUse(owner, use, true);
}

}  // namespace game

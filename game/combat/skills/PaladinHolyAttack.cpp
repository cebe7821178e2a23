/*
 * Walks first and pays later: the cooldown starts once the target is in reach, followed by the
 * animation, the flash and one hit. Both ways out send the hero back to attacking a target that
 * still stands.
 */
#include "game/combat/skills/PaladinHolyAttack.h"

#include "game/combat/skills/SkillActions.h"

namespace game {

using namespace skills;

engine::Routine PaladinHolyAttack::Use() {
    Character& owner = *Owner().get();
    const std::uint32_t use = CurrentUse(owner);
    const engine::Handle<Character> target = owner.mSkillTarget;
    co_await engine::NextFrame();
    if (engine::NavMeshAgent* agent = owner.NavigationAgent.get()) agent->setStoppingDistance(1);
    Reach reached = Reach::Gone;
    co_await WalkIntoReach(owner, target, 1, reached);
    // WalkIntoReach reports InReach only for a target that was standing at that moment; the code
    // after this branch dereferences target on that basis.
    if (reached != Reach::InReach) {
        // Out of reach: nothing is spent, and the hero goes back to attacking.
        if (reached == Reach::Stalled) ResumeAttack(owner, target);
        EndOwnUse(owner, use, true);
        co_return;
    }
    owner.StartCooldown();
    owner.PlayAnimation("Attack_0", 0.1f);
    PlaySceneEffect("HolyHit", target->transform().position() + engine::Vec3{0, 0.9f, 0});
    Strike(owner, *target.get(), static_cast<float>(Trunc(Multiplier() * AttackPower(owner))));
    ResumeAttack(owner, target);
    EndOwnUse(owner, use, true);
}

}  // namespace game

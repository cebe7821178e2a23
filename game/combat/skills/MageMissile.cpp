/*
 * Carries one use from cast to impact: the target is taken once at the start and tested again
 * before the throw, while the subclass supplies the damage at launch and the closing step.
 */
#include "game/combat/skills/MageMissile.h"

#include "game/combat/RangedObject.h"
#include "game/combat/skills/SkillActions.h"

namespace game {

using namespace skills;

engine::Routine MageMissile::Use() {
    Character& owner = *Owner().get();
    const std::uint32_t use = CurrentUse(owner);
    const engine::Handle<Character> target = owner.mSkillTarget;
    // Nothing has been cast yet, so the use ends here without starting a cooldown.
    if (!Standing(target)) {
        EndOwnUse(owner, use, true);
        co_return;
    }
    BeginCast(owner, *target.get());
    const float castTime = data().GetCastingTime(Level());
    float progress = 0;
    owner.SetCasting(true);
    // ShowCastProgress advances `progress` through its reference, which is what ends this loop.
    while (progress < castTime) {
        ShowCastProgress(owner, castTime, progress);
        if (!Standing(target)) {
            owner.StopUsingSkill(true);  // the cast is abandoned; the cooldown runs on
            co_return;
        }
        co_await engine::NextFrame();
    }
    Sound(SoundType::frostmage_attack);
    owner.SetCasting(false);
    owner.SetCastReady(true);
    co_await engine::Wait(mMissile.readyTime);
    owner.SetCastReady(false);
    if (!Standing(target)) {
        owner.StopUsingSkill(true);
        co_return;
    }
    // Damage is worked out here, after the cast. If Launch returns null, Flying is false at once
    // and the routine goes straight on.
    const engine::Handle<RangedObject> missile(Launch(mMissile.effect, PivotPosition(owner, mMissile.pivot, {0, 0.9f, 0.4f}),
                                                      0.3f, owner, *target.get(), 12, Damage(owner), 1, false));
    if (engine::NavMeshAgent* agent = owner.NavigationAgent.get()) agent->setEnabled(true);
    while (Flying(missile)) co_await engine::NextFrame();
    if (engine::Animator* animator = owner.mAnimator.get()) animator->speed = 1;
    if (mMissile.restTime > 0) co_await engine::Wait(mMissile.restTime);
    if (engine::NavMeshAgent* agent = owner.NavigationAgent.get()) agent->setStoppingDistance(1);
    // A skill started during the flight has changed the use number, and Close must not end that
    // newer use.
    if (!OwnUse(owner, use)) co_return;
    Close(owner, target);
}

}  // namespace game

/*
 * Runs the cast to its full length, pauses 0.3 seconds after the sound, launches the meteor and
 * waits for it to land or vanish before the hero attacks again. The target is tested before the
 * cast and again at the launch, not in between, so a cast whose target dies still runs to its end.
 */
#include "game/combat/skills/MageMeteorStrike.h"

#include "game/combat/RangedObject.h"
#include "game/combat/skills/SkillActions.h"

namespace game {

using namespace skills;

engine::Routine MageMeteorStrike::Use() {
    Character& owner = *Owner().get();
    const std::uint32_t use = CurrentUse(owner);
    const engine::Handle<Character> target = owner.mSkillTarget;
    if (!Standing(target)) {
        EndOwnUse(owner, use);
        co_return;
    }
    // The skill buttons stay usable during this cast: another skill cancels the meteor.
    BeginCast(owner, *target.get());
    const float castTime = data().GetCastingTime(Level());
    float progress = 0;
    while (progress < castTime) {
        ShowCastProgress(owner, castTime, progress);
        co_await engine::NextFrame();
    }
    Sound(SoundType::meteor);
    co_await engine::Wait(0.3f);
    // Stays empty when the target is gone or Launch yields nothing; Flying is then false at once
    // and the wait below is skipped.
    engine::Handle<RangedObject> meteor;
    if (Standing(target))
        meteor = engine::Handle<RangedObject>(Launch("Effects/MeteorStrike", PivotPosition(owner, "MeteorStrikePivot", {0, 6, -1}),
                                                     1, owner, *target.get(), 20,
                                                     static_cast<float>(Bonus(*this) + Trunc(Multiplier() * MagicPower(owner))), 1, true));
    if (engine::NavMeshAgent* agent = owner.NavigationAgent.get()) agent->setEnabled(true);
    while (Flying(meteor)) co_await engine::NextFrame();
    if (engine::Animator* animator = owner.mAnimator.get()) animator->speed = 1;
    // A use that is no longer the current one leaves the hero's target and skill state alone.
    if (!OwnUse(owner, use)) co_return;
    ResumeAttack(owner, target);
    owner.StopUsingSkill(false);
}

}  // namespace game

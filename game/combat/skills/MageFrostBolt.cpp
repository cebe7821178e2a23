/*
 * Runs the bolt as one routine: count up the casting time, hold the ready state for half a second,
 * launch, and wait until the bolt stops flying. The target is kept in a local handle and tested
 * again after each wait before the launch, since it can die or vanish meanwhile.
 */
#include "game/combat/skills/MageFrostBolt.h"

#include "game/combat/RangedObject.h"
#include "game/combat/skills/SkillActions.h"

namespace game {

using namespace skills;

engine::Routine MageFrostBolt::Use() {
    Character& owner = *Owner().get();
    const std::uint32_t use = CurrentUse(owner);
    const engine::Handle<Character> target = owner.mSkillTarget;
    if (!Standing(target)) {
        EndOwnUse(owner, use, true);
        co_return;
    }
    BeginCast(owner, *target.get());
    const float castTime = data().GetCastingTime(Level());
    float progress = 0;
    owner.SetCasting(true);
    while (progress < castTime) {
        // ShowCastProgress itself adds the frame time to progress; the loop depends on that to
        // end.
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
    co_await engine::Wait(0.5f);
    owner.SetCastReady(false);
    if (!Standing(target)) {
        owner.StopUsingSkill(true);
        co_return;
    }
    // With a bonus of 10, a multiplier of 1.5 and a magic power of 20 the bolt carries 10 + 30 =
    // 40.
    const float damage = static_cast<float>(Bonus(*this) + Trunc(Multiplier() * MagicPower(owner)));
    const engine::Handle<RangedObject> bolt(Launch("Effects/FrostBolt", PivotPosition(owner, "FrostboltPivot", {0, 0.9f, 0.4f}),
                                                   0.3f, owner, *target.get(), 12, damage, 1, false));
    // BeginCast switched the agent off; it comes back on while the bolt is still in the air.
    if (engine::NavMeshAgent* agent = owner.NavigationAgent.get()) agent->setEnabled(true);
    while (Flying(bolt)) co_await engine::NextFrame();
    if (engine::Animator* animator = owner.mAnimator.get()) animator->speed = 1;
    if (engine::NavMeshAgent* agent = owner.NavigationAgent.get()) agent->setStoppingDistance(1);
    // Another skill may have begun during the flight, and the lines below would end that one
    // instead.
    if (!OwnUse(owner, use)) co_return;
    owner.StopUsingSkill(false);
    ResumeAttack(owner, target);
    owner.ResetSkillTarget();
}

}  // namespace game

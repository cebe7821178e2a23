#include "game/combat/skills/RogueFastAttack.h"

#include "game/combat/skills/SkillActions.h"

namespace game {

using namespace skills;

namespace {
constexpr int kHits = 4;
constexpr float kHitInterval = 0.4f;
}  // namespace

engine::Routine RogueFastAttack::Use() {
    Character& owner = *Owner().get();
    const std::uint32_t use = CurrentUse(owner);
    // Every hit goes to the target the skill was used on, whatever the rogue's own target
    // becomes meanwhile; the combo ends when that target is gone.
    const engine::Handle<Character> target = owner.mSkillTarget;
    if (!Standing(target)) {
        EndOwnUse(owner, use, true);
        co_return;
    }
    Sound(SoundType::rogue_attack);
    owner.StartCooldown();
    TakeEffect("Effects/RogueSmoke", owner.transform().position(), {1, 1, 1});
    // Reappear one step behind the target, facing the way it faces.
    engine::Transform& self = owner.transform();
    const engine::Transform& victim = target->transform();
    self.setRotation(victim.rotation());
    engine::Vec3 back = self.forward();
    back.y = 0;
    const engine::Vec3 behind = victim.position() - back;
    engine::NavMeshAgent* agent = owner.NavigationAgent.get();
    if (!agent || !agent->isActiveAndEnabled() || !agent->warp(behind)) self.setPosition(behind);
    TakeEffect("Effects/RogueSmoke", self.position(), {1, 1, 1});
    co_await engine::Wait(0.2f);
    if (Standing(target))
        if (engine::NavMeshAgent* held = target->NavigationAgent.get(); held && held->isActiveAndEnabled()) held->resetPath();
    owner.PlayAnimation("Attack_0", 0);
    for (int hits = 0; hits < kHits && Standing(target); ++hits) {
        co_await engine::Wait(kHitInterval);
        if (!Standing(target)) break;
        const float share = static_cast<float>(Bonus(*this)) * 0.01f * static_cast<float>(AttackPower(owner));
        Strike(owner, *target.get(), static_cast<float>(Trunc(Multiplier() * share)));
    }
    if (!Standing(target)) owner.PlayAnimation("Idle", 0.2f);
    if (engine::Animator* animator = owner.mAnimator.get()) animator->speed = 1;
    EndOwnUse(owner, use);
    ResumeAttack(owner, target);
}

}  // namespace game

/*
 * Runs the rush as a routine spread over frames: a distance check, a chase at raised speed, a
 * short pause and one blow. The agent's former speed is kept in mWalkSpeed until the chase ends or
 * ResetValues cuts in, and both give it back through restoreSpeed. Each exit passes on the use
 * number taken at the start.
 */
#include "game/combat/skills/WarriorCharge.h"

#include "game/combat/skills/SkillActions.h"
#include "game/core/text/Language.h"
#include "game/ui/WarningText.h"

namespace game {

using namespace skills;

// Acts only while a speed is saved; the -1 set at the end turns a second call into a no-op.
void WarriorCharge::restoreSpeed(Character& owner) {
    if (mWalkSpeed < 0) return;
    if (engine::NavMeshAgent* agent = owner.NavigationAgent.get()) agent->setSpeed(mWalkSpeed);
    if (engine::Animator* animator = owner.mAnimator.get()) animator->setBool("Loop", false);
    mWalkSpeed = -1;
}

void WarriorCharge::ResetValues() {
    if (Character* owner = Owner().get()) restoreSpeed(*owner);
}

engine::Routine WarriorCharge::Use() {
    Character& owner = *Owner().get();
    const std::uint32_t use = CurrentUse(owner);
    const engine::Handle<Character> target = owner.mSkillTarget;
    if (!Standing(target) || owner.SkillTargetDistance() < kMinDistance) {
        if (Standing(target)) WarningText::ShowWarning(Language::GetString(TranslateState::WarningDistance));
        EndOwnUse(owner, use);
        co_return;
    }
    engine::NavMeshAgent* agent = owner.NavigationAgent.get();
    if (agent) {
        // Saved only when none is held: if an earlier rush had not been undone, the agent's speed
        // would read 15 and become the walking speed.
        if (mWalkSpeed < 0) mWalkSpeed = agent->speed();
        agent->setSpeed(kChargeSpeed);
        agent->setStoppingDistance(kReach);
    }
    if (engine::Animator* animator = owner.mAnimator.get()) animator->setBool("Loop", true);
    owner.StartCooldown();
    Sound(SoundType::warrior_charge);
    Approach approach;
    bool stalled = false;
    // A target 1.1 away passes the check above yet is already within 1.2, so the chase is skipped.
    while (Standing(target) && owner.SkillTargetDistance() > kReach) {
        if ((stalled = approach.Stalled(owner, *target.get()))) break;
        owner.MoveTo(target->transform().position());
        co_await engine::NextFrame();
    }
    if (engine::Animator* animator = owner.mAnimator.get()) animator->setBool("Path", false);
    restoreSpeed(owner);
    if (agent) agent->resetPath();
    if (stalled) {
        // The rush got no closer: it ends without a blow and the hero attacks as before.
        ResumeAttack(owner, target);
        EndOwnUse(owner, use, true);
        co_return;
    }
    co_await engine::NextFrame();
    co_await engine::Wait(0.1f);
    if (!Standing(target)) {
        EndOwnUse(owner, use, true);
        co_return;
    }
    ShakeCamera(1, 0.6f);
    owner.PlayAnimation("Attack_0", 0.1f);
    const float attack = static_cast<float>(AttackPower(owner));
    // With a bonus of 150 and attack power 40 the share is 0.5 * 40 + 40 = 60; a multiplier of
    // 0.76 gives 45.6, dealt as 45.
    const float share = static_cast<float>(Bonus(*this) - 100) * 0.01f * attack + attack;
    Strike(owner, *target.get(), static_cast<float>(Trunc(Multiplier() * share)));
    PlaySceneEffect("Charge", owner.transform().position() + engine::Vec3{0, 0.2f, 0});
    EndOwnUse(owner, use);
    ResumeAttack(owner, target);
}

}  // namespace game

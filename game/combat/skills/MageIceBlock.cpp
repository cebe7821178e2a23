/*
 * Runs one use of the block as a single coroutine: it starts the cooldown, hangs a pooled block on
 * the mage, halts his agent and animator, waits three seconds, then lifts these holds and closes
 * the use.
 */
#include "game/combat/skills/MageIceBlock.h"

#include "game/combat/skills/SkillActions.h"
#include "game/creatures/PoolManager.h"

namespace game {

using namespace skills;

engine::Routine MageIceBlock::Use() {
    Character& owner = *Owner().get();
    const std::uint32_t use = CurrentUse(owner);
    Sound(SoundType::iceblock);
    owner.StartCooldown();
    // While the block is the mage's child "IceBlock", hits do nothing and taps only clear the
    // target.
    const engine::Handle<engine::GameObject> block(
        TakeEffect("Effects/IceBlock", {0, 0, 0}, {2.3f, 0.8f, -1}, {0, 0, 90}, &owner.gameObject()));
    if (engine::NavMeshAgent* agent = owner.NavigationAgent.get()) agent->setEnabled(false);
    if (engine::Animator* animator = owner.mAnimator.get()) animator->speed = 0;
    co_await engine::Wait(3);
    if (engine::Animator* animator = owner.mAnimator.get()) animator->speed = 1;
    // After the wait the block may be gone or hang elsewhere, so only one still parented to this
    // mage goes back.
    if (engine::GameObject* b = block.get(); b && b->parent() == &owner.gameObject()) PoolManager::Destroy(b);
    // A mage who died meanwhile keeps his agent off.
    if (engine::NavMeshAgent* agent = owner.NavigationAgent.get(); agent && owner.IsAlive()) agent->setEnabled(true);
    EndOwnUse(owner, use);
}

}  // namespace game

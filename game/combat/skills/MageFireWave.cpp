/*
 * Starts the cooldown and the sound at once, then a frame later shows the ring and strikes the
 * living enemies around the mage.
 */
#include "game/combat/skills/MageFireWave.h"

#include <vector>

#include "game/combat/Enemy.h"
#include "game/combat/skills/SkillActions.h"

namespace game {

using namespace skills;

engine::Routine MageFireWave::Use() {
    Character& owner = *Owner().get();
    const std::uint32_t use = CurrentUse(owner);
    owner.StartCooldown();
    Sound(SoundType::frostmage_aoe);
    co_await engine::NextFrame();
    TakeEffect("Effects/FireWave", PivotPosition(owner, "FireWavePivot", {0, 0.05f, 0}), {1, 1, 1});
    // Hits are dealt from a separate list of handles, so a strike that changes the fight's roster
    // does not disturb this loop.
    std::vector<engine::Handle<Enemy>> caught;
    EnemiesWithin(owner.transform().position(), 3.5f, caught);
    for (const auto& handle : caught)
        if (Enemy* e = handle.get()) Strike(owner, *e, static_cast<float>(Trunc(Multiplier() * MagicPower(owner))));
    EndOwnUse(owner, use);
}

}  // namespace game

/*
 * Launches the missiles in a single frame and ends the use without waiting for them, so the
 * paladin is free to act while they fly.
 */
#include "game/combat/skills/PaladinHolyEnergy.h"

#include <vector>

#include "game/combat/Enemy.h"
#include "game/combat/skills/SkillActions.h"

namespace game {

using namespace skills;

engine::Routine PaladinHolyEnergy::Use() {
    Character& owner = *Owner().get();
    const std::uint32_t use = CurrentUse(owner);
    co_await engine::NextFrame();
    owner.StartCooldown();
    Sound(SoundType::pal_holy);
    // One missile per living enemy, wherever it stands; they fly on by themselves.
    std::vector<engine::Handle<Enemy>> enemies;
    // Launch may yield nothing for an enemy; its result is ignored and the loop goes on.
    // Multiplier() is called per missile, so damage can differ between enemies.
    LivingEnemies(enemies);
    for (const auto& handle : enemies)
        if (Enemy* e = handle.get())
            Launch("Effects/HolyEnergy", owner.transform().position() + engine::Vec3{0, 0.5f, 0}, 0.3f, owner, *e, 7,
                   static_cast<float>(Trunc(Multiplier() * MagicPower(owner))), 0.7f, false);
    EndOwnUse(owner, use, true);
}

}  // namespace game

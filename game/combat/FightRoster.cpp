#include "game/combat/FightRoster.h"

#include <algorithm>

#include "game/combat/Enemy.h"
#include "game/core/Content.h"
#include "game/creatures/PoolManager.h"

namespace game {

void FightRoster::awake() {
    FightState::awake();
    instance = engine::Handle<FightRoster>(this);
}

void FightRoster::onDestroy() {
    if (instance.get() == this) instance = {};
    FightState::onDestroy();
}

void FightRoster::AddEnemy(Enemy& enemy) {
    mEnemies.emplace_back(&enemy);
    // The heroes count as one more creature: a fight has one or two.
    const int creatures = static_cast<int>(mEnemies.size()) + 1;
    const int ready = kHitEffectsSpare + kHitEffectsPerCreature * creatures;
    PoolManager::Reserve(Content::GetObject("UI/CanvasDamage"), ready);
    PoolManager::Reserve(Content::GetObject("ThrowEffect"), ready);
}

void FightRoster::RemoveEnemy(Enemy& enemy) {
    // Experience only for an enemy that was still counted as living.
    if (std::erase_if(mEnemies, [&](const engine::Handle<Enemy>& h) { return h.get() == &enemy; }) > 0)
        mExperience += enemy.Experience;
}

}  // namespace game

#include "game/combat/FightRoster.h"

#include <algorithm>

#include "game/combat/Enemy.h"

namespace game {

void FightRoster::awake() { instance = engine::Handle<FightRoster>(this); }

void FightRoster::onDestroy() {
    if (instance.get() == this) instance = {};
}

void FightRoster::RemoveEnemy(Enemy& enemy) {
    // Experience only for an enemy that was still counted as living.
    if (std::erase_if(mEnemies, [&](const engine::Handle<Enemy>& h) { return h.get() == &enemy; }) > 0)
        mExperience += enemy.Experience;
}

}  // namespace game

// One wave of a fight: the enemies to spawn, in spawning order, each with its kind and level.
// Missions build their waves from the authored mission data; hunts build them from a kind
// and a count, and the spawner fills in the levels when it spawns the hunted enemies.
#pragma once

#include <vector>

#include "game/core/EnemyType.h"

namespace game {

struct MissionEnemy {
    EnemyType Type = EnemyType::None;
    int Level = 0;

    template <class V>
    void visitFields(V& v) {
        v("Type", Type);
        v("Level", Level);
    }
};

class Wave {
public:
    Wave() = default;
    // A mission's wave: the authored enemies as they stand.
    explicit Wave(std::vector<MissionEnemy> enemies) : Enemies(std::move(enemies)) {}
    // A hunting wave: `count` enemies of one kind, each at level 0.
    Wave(EnemyType type, int count) {
        for (int i = 0; i < count; ++i) Enemies.push_back(MissionEnemy{type, 0});
    }

    std::vector<MissionEnemy> Enemies;
};

}  // namespace game

// Turns waves into enemies on a battle map: one enemy a second, each from the pool by its
// kind's template ("Enemy/<kind>"), at a spawn place not used since every place was last
// used. The places are the generator object's children, in order. Spawning stops once the
// fight has ended; hunting waves take their levels from the hero level at the fight's start.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/core/Wave.h"

namespace game {

class Enemy;

class EnemyGenerator : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> mPlaces;      // every spawn place
    std::vector<engine::Handle<engine::GameObject>> mRandomPlace;  // not yet used this round

    static constexpr float kSpawnInterval = 1;

    // One enemy of `type` at `level`, prepared, its graph started, at a fresh place and
    // counted among the fight's living enemies. nullptr when its template is missing.
    Enemy* SpawnEnemy(EnemyType type, int level);
    // A place not used in the current round; a new round starts once all were used.
    engine::GameObject* GetRandomPlace();
    // Starts Spawn on the generator.
    void SpawnWave(std::shared_ptr<Wave> wave, bool randomLevel);
    // Waits a second before each enemy of the wave; with randomLevel each record's level is
    // drawn from L or L + 1 (L the hero level at the fight's start) and written back. Once
    // the last enemy is out the fight is asked for its next wave (SetNextWave).
    engine::Routine Spawn(std::shared_ptr<Wave> wave, bool randomLevel);
    // Whether a wave is still being spawned.
    bool IsSpawning() const { return mSpawning > 0; }

protected:
    void awake() override;
    void onDisable() override { mSpawning = 0; }

private:
    int mSpawning = 0;
};

}  // namespace game

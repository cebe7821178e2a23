// What a running fight keeps that the spawner and the missiles need: the living enemies, the
// experience their deaths earn and the hero level hunting levels start from (whether the fight
// has ended is the creatures' FightState). The battle's controller derives from it and decides what
// follows an enemy's death (SetNextWave); the roster of the running battle scene is
// `instance`, empty once its scene has ended.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/creatures/FightState.h"

namespace game {

class Character;
class Enemy;

class FightRoster : public FightState {
public:
    static inline engine::Handle<FightRoster> instance;

    std::vector<engine::Handle<Enemy>> mEnemies;  // living enemies, in spawning order
    int mExperience = 0;                          // earned by the enemies killed so far
    int StartHeroLevel = 1;  // the first hero's level when the fight began (hunting levels)

    // An enemy joins the fight: it counts among the living, and the pool makes ready the
    // damage numbers and sparks a crowd this size keeps in the air at once.
    void AddEnemy(Enemy& enemy);
    // An enemy died: its experience is earned and it leaves the living enemies.
    virtual void RemoveEnemy(Enemy& enemy);
    // After an enemy's death: the controller starts the next wave or ends the fight.
    virtual void SetNextWave() {}
    // A living hero for an enemy to go after (the enemies' graphs ask when they look for
    // their target), or nullptr when none is left.
    virtual Character* RandomHero() { return nullptr; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Numbers and sparks ready per creature on the field, and for the first few.
    static constexpr int kHitEffectsPerCreature = 2;
    static constexpr int kHitEffectsSpare = 4;
};

}  // namespace game

// A battle map mid-fight for the benchmarks: the warrior (as a fight opened with --hunt
// makes him) and a crowd of enemies of mixed kinds (melee, archers, casters) spawned at the
// map's spawn places, chasing, striking, shooting and casting through their graphs. Everyone
// is made too tough to fall, so the fight never ends while it is measured.
#pragma once

#include <string>

#include "engine/core/Engine.h"

namespace benchfight {

// Loads `map` in `eng` and spawns `enemies` enemies; the hero's target is the first of
// them, as after a player's tap.
void StartBattle(engine::Engine& eng, const std::string& map, int enemies);
// Damage the enemies have dealt so far (all of it to the hero).
float EnemyDamage();
// Damage the hero has dealt so far.
float HeroDamage();
// Forgets the fight's process-wide state (the active hero, the waves asked for).
void EndBattle();

}  // namespace benchfight

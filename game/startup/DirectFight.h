// A fight opened straight from the command line, for a rematch or a test: `--mission N` fights
// that mission, `--hunt KIND COUNT` hunts COUNT enemies of KIND, in both cases with the saved
// active hero. Prepare checks the request against the content and the saved team, hands the
// waves to the fight controller (Fight::Set) and names the battle map the loading scene then
// opens instead of the village.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/EnemyType.h"
#include "game/core/MapType.h"
#include "game/core/Wave.h"

namespace game {

class DirectFight {
public:
    static constexpr int kMaxHuntCount = 20;  // as many as the hunting panel offers

    // The battle map to open at start; empty: the village.
    static inline std::string Scene;

    // Each answers an empty text when the fight is ready, otherwise one line saying why not.
    // The tables are filled first; the saved team is read once the request is known to be good.
    static std::string PrepareMission(int id);
    static std::string PrepareHunt(std::string_view kind, int count);

    // The battle map scene of `map` ("FightMapForest"), empty for none.
    static std::string MapScene(MapType map);
    // A hunt's waves: sizes drawn 1 to 3 (the rest alone once fewer than 3 are left), every
    // enemy of `kind` at level 0 (the spawner gives hunted enemies the hero's level).
    static std::vector<Wave> HuntWaves(EnemyType kind, int count);

private:
    static std::string prepareHero();
};

}  // namespace game

#include "app/FightStart.h"

#include <iostream>

#include "engine/core/Engine.h"
#include "game/combat/autopilot/Autopilot.h"
#include "game/player/GameData.h"
#include "game/startup/DirectFight.h"

namespace app {

bool prepareFight(const Options& options) {
    std::string problem;
    if (options.mission) problem = game::DirectFight::PrepareMission(*options.mission);
    else if (!options.huntKind.empty()) problem = game::DirectFight::PrepareHunt(options.huntKind, options.huntCount);
    else return true;
    if (problem.empty()) {
        if (options.autoplay) {
            // The autopilot's fight is not the player's: it reads the saved game and writes
            // nothing back (no experience, loot or potions spent).
            game::GameData::KeepSavedGame = true;
            game::Autopilot::Install(engine::Engine::get().scenes());
        }
        return true;
    }
    std::cerr << "emberdeep: cannot start the fight: " << problem << '\n';
    return false;
}

}  // namespace app

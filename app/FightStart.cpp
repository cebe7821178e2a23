#include "app/FightStart.h"

#include <iostream>

#include "game/startup/DirectFight.h"

namespace app {

bool prepareFight(const Options& options) {
    std::string problem;
    if (options.mission) problem = game::DirectFight::PrepareMission(*options.mission);
    else if (!options.huntKind.empty()) problem = game::DirectFight::PrepareHunt(options.huntKind, options.huntCount);
    else return true;
    if (problem.empty()) return true;
    std::cerr << "emberdeep: cannot start the fight: " << problem << '\n';
    return false;
}

}  // namespace app

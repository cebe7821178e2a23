/*
 * Holds the single team record and passes a loaded hero to TeamHandler.
 */
#include "game/heroes/Team.h"

#include "game/heroes/TeamHandler.h"

namespace game {

Team& Team::Instance() {
    static Team team;
    return team;
}

void Team::SetLoadedHero(HeroType type) { TeamHandler::CreateHero(type); }

}  // namespace game

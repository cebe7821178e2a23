/*
 * Keeps the one team record and passes a loaded hero on.
 */
#include "game/heroes/Team.h"

namespace game {

Team& Team::Instance() {
    static Team team;
    return team;
}

void Team::SetLoadedHero(HeroType type) {
    // Calling an empty std::function would throw.
    if (PlaceActiveHero) PlaceActiveHero(type);
}

}  // namespace game

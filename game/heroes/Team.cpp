#include "game/heroes/Team.h"

namespace game {

Team& Team::Instance() {
    static Team team;
    return team;
}

}  // namespace game

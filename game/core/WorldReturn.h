// Whether the world map is being entered again from a battle: raised by a fight when it
// starts and cleared by the village, so that only a return from a battle restores the map's
// saved tab (WorldViewSettings).
#pragma once

namespace game {

struct WorldReturn {
    static inline bool FromFight = false;
};

}  // namespace game

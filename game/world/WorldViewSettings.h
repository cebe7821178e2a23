// How the world map is shown when it is entered again. ShowSaved is raised by a fight when it
// starts and cleared by the village, so that only a return from a battle restores the saved
// mode and camera.
#pragma once

namespace game {

struct WorldViewSettings {
    static inline bool ShowSaved = false;
};

}  // namespace game

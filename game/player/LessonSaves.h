// What the saves keep for the first-play lesson. While the lesson runs only the player record
// and the lesson's own are written, the player record as the lesson began (with the sound,
// outside-service and language switches the player set since): a game quit in the middle
// starts the lesson again as it first did, and is never charged twice for what the lesson buys. Once the lesson has
// left the village for the world map, the village's records live on in memory (the goods
// lists, and the farm as it was left): the loads of the world map and the battle map keep
// them, and the save that follows the lesson's end writes every record from them.
#pragma once

#include <optional>

#include "game/player/FarmRecord.h"
#include "game/player/Player.h"

namespace game {

struct LessonSaves {
    // The player record as the lesson began in the village, while the lesson runs.
    static inline std::optional<Player> StartPlayer;
    // The lesson has left the village: the village's records are the ones in memory.
    static inline bool VillageKept = false;
    // The farm as the village left it, while its records are kept.
    static inline std::optional<FarmRecord> LeftFarm;

    // The player record a save writes during the lesson.
    static Player PlayerToSave();
    // Forgets everything kept (a new run, or the kept records written).
    static void Reset();
};

}  // namespace game

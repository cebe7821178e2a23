/*
 * Lays the live option switches over the kept start record, and clears all three kept values
 * together.
 */
#include "game/player/LessonSaves.h"

namespace game {

Player LessonSaves::PlayerToSave() {
    const Player& live = Player::Instance();
    // Without a kept start, the live record is saved whole.
    if (!StartPlayer) return live;
    Player saved = *StartPlayer;
    saved.AudioEnabled = live.AudioEnabled;
    saved.GoogleServicesEnabled = live.GoogleServicesEnabled;
    saved.LanguageType = live.LanguageType;
    return saved;
}

void LessonSaves::Reset() {
    StartPlayer.reset();
    VillageKept = false;
    LeftFarm.reset();
}

}  // namespace game

// One authored mission ("Data/Missions/<nn>"): its number, map and waves of enemies.
#pragma once

#include <vector>

#include "game/core/DifficultyType.h"
#include "game/core/MapType.h"
#include "game/core/text/TranslateState.h"
#include "game/core/Wave.h"

namespace game {

struct MissionDataWave {
    std::vector<MissionEnemy> Enemies;  // in spawning order

    template <class V>
    void visitFields(V& v) {
        v("Enemies", Enemies);
    }
};

struct SingleMissionData {
    int ID = 0;  // the mission's number, counted from 0; marker i on the world map opens ID i
    TranslateState Title = TranslateState::None;
    MapType Map = MapType::None;
    DifficultyType Difficulty = DifficultyType::Easy;
    std::vector<MissionDataWave> Waves;  // in fighting order
    int Diamonds = 1;
    int Gold = 10;

    template <class V>
    void visitFields(V& v) {
        v("ID", ID);
        v("Title", Title);
        v("Map", Map);
        v("Difficulty", Difficulty);
        v("Waves", Waves);
        v("Diamonds", Diamonds);
        v("Gold", Gold);
    }
};

}  // namespace game

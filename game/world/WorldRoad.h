// The world map's ways out: to a battle map (a mission or a hunt) and back to the village.
// Each saves the world map's view, fades to black, loads the scene and changes the music.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/MapType.h"
#include "game/core/Wave.h"

namespace game {

// The battle scene of a map: "FightMapDesert", "FightMapForest", "FightMapIceMap"; empty for
// any other value.
std::string BattleSceneName(MapType map);

// The first object named `name` in the active scene, depth first, or null.
engine::GameObject* FindInActiveScene(std::string_view name);

struct WorldRoad {
    // Hands the waves to the fight controller (missionID -1: a hunt), saves the view and fades
    // to the battle map of `map`. A map without a battle scene is an authoring error: it is
    // logged and the player stays on the world map. False when nothing started.
    static bool StartFight(const std::vector<Wave>& waves, int missionID, MapType map);
    // Saves the view and fades back to the village.
    static void BackToVillage();
};

}  // namespace game

// The mission registry: one Mission per authored mission record, built once per run from the
// content registry, and the queries the world map and its details panel ask of a mission.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/core/DifficultyType.h"
#include "game/core/EnemyType.h"
#include "game/core/MapType.h"
#include "game/core/text/TranslateState.h"
#include "game/core/Wave.h"
#include "game/core/SingleMissionData.h"

namespace game {

class Mission {
public:
    Mission(const SingleMissionData& data, std::vector<Wave> waves);

    int ID = 0;
    TranslateState Title = TranslateState::None;
    TranslateState Description = TranslateState::None;  // always None
    MapType Map = MapType::None;
    DifficultyType Difficulty = DifficultyType::Easy;
    int Diamonds = 0;
    int Gold = 0;
    std::vector<Wave> Waves;              // one per authored wave, in order
    const SingleMissionData* Data;        // the record the mission was built from

    int WavesCount() const;
    // The number of enemies over all waves.
    int EnemiesCount() const;
    // The smallest and the largest enemy level over all waves; {0, 0} without enemies.
    std::array<int, 2> MinMaxLevel();
    // One entry per enemy, waves in order; repeated kinds stay repeated. The list is the
    // mission's own and is refilled on every call.
    const std::vector<EnemyType>& GetEnemies();
    // The award a mission names (no screen shows or pays it yet) for a player whose mission
    // counter is `missionsWon`: "Gold" and Gold once the mission is won (its ID below the
    // counter), "Diamonds" and Diamonds before.
    std::string GetAwardName(int missionsWon) const;
    int GetAwardCount(int missionsWon) const;

    // The registry, in the order the content registry delivered the records.
    static std::vector<std::unique_ptr<Mission>> Missions;
    // Builds the registry from Content::MissionData when it is empty.
    static void Init();
    static void Create(const SingleMissionData& data);
    // The first mission with that ID, or nullptr.
    static Mission* GetMission(int id);

private:
    std::vector<int> _levels;
    std::vector<EnemyType> _enemies;
};

}  // namespace game

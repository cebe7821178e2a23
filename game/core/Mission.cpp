/*
 * Turns the records of Content::MissionData into a registry of missions and answers questions
 * about them by walking their waves. Init needs that content to be present first. A mission keeps
 * a pointer to its record, so the record must outlive it.
 */
#include "game/core/Mission.h"

#include <algorithm>

#include "game/core/Content.h"

namespace game {

std::vector<std::unique_ptr<Mission>> Mission::Missions;

Mission::Mission(const SingleMissionData& data, std::vector<Wave> waves)
    : ID(data.ID),
      Title(data.Title),
      Map(data.Map),
      Difficulty(data.Difficulty),
      Diamonds(data.Diamonds),
      Gold(data.Gold),
      Waves(std::move(waves)),
      Data(&data) {}

int Mission::WavesCount() const { return static_cast<int>(Waves.size()); }

int Mission::EnemiesCount() const {
    std::size_t count = 0;
    for (const Wave& w : Waves) count += w.Enemies.size();
    return static_cast<int>(count);
}

std::array<int, 2> Mission::MinMaxLevel() {
    _levels.clear();
    for (const Wave& w : Waves)
        for (const MissionEnemy& e : w.Enemies) _levels.push_back(e.Level);
    // On an empty range minmax_element returns the end iterator twice, which must not be
    // dereferenced.
    if (_levels.empty()) return {0, 0};
    const auto [low, high] = std::minmax_element(_levels.begin(), _levels.end());
    return {*low, *high};
}

const std::vector<EnemyType>& Mission::GetEnemies() {
    _enemies.clear();
    for (const Wave& w : Waves)
        for (const MissionEnemy& e : w.Enemies) _enemies.push_back(e.Type);
    return _enemies;
}

// With missionsWon at 3, ID 2 gives Gold and ID 3 gives Diamonds; GetAwardCount uses the same
// test, so name and amount agree.
std::string Mission::GetAwardName(int missionsWon) const { return ID < missionsWon ? "Gold" : "Diamonds"; }

int Mission::GetAwardCount(int missionsWon) const { return ID < missionsWon ? Gold : Diamonds; }

void Mission::Init() {
    if (!Missions.empty()) return;
    for (const SingleMissionData* data : Content::MissionData) Create(*data);
}

void Mission::Create(const SingleMissionData& data) {
    std::vector<Wave> waves;
    waves.reserve(data.Waves.size());
    for (const MissionDataWave& w : data.Waves) waves.emplace_back(w.Enemies);
    // Holding missions by unique_ptr keeps their addresses fixed while the vector grows, so
    // pointers from GetMission survive later additions.
    Missions.push_back(std::make_unique<Mission>(data, std::move(waves)));
}

Mission* Mission::GetMission(int id) {
    for (const auto& m : Missions)
        if (m->ID == id) return m.get();
    return nullptr;
}

}  // namespace game

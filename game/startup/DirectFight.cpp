/*
 * Checks a fight request step by step and leaves it ready to open once everything holds. Both
 * Prepare methods fill the tables first, because the mission and hunting lookups read them, then
 * check the request, the map and the hero, and only at the end call Fight::Set and fill Scene. An
 * early return thus leaves both as they were. Loading::start later opens the map named in Scene.
 */
#include "game/startup/DirectFight.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/combat/Fight.h"
#include "game/core/Content.h"
#include "game/core/EnumNames.h"
#include "game/core/Mission.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/player/GameData.h"
#include "game/services/GameTables.h"
#include "game/startup/City.h"

namespace game {

// The empty default makes both Prepare methods refuse a map that has no battle scene.
std::string DirectFight::MapScene(MapType map) {
    switch (map) {
        case MapType::Desert: return "FightMapDesert";
        case MapType::Forest: return "FightMapForest";
        case MapType::IceMap: return "FightMapIceMap";
        default: return {};
    }
}

std::vector<Wave> DirectFight::HuntWaves(EnemyType kind, int count) {
    std::vector<Wave> waves;
    while (count > 0) {
        // With 3 or more left the draw is 1 to 3, so it cannot overshoot the count. A count of 5
        // may become 2 and 3, or 3 and then a last wave of 2.
        const int size = count < 3 ? count : engine::Random::range(1, 4);
        waves.emplace_back(kind, size);
        count -= size;
    }
    return waves;
}

std::string DirectFight::prepareHero() {
    // The record has to be loaded before ActiveHero is read.
    GameData::LoadTeamRecord();
    const HeroType active = Team::Instance().ActiveHero;
    if (active == HeroType::None || !Hero::Get(active))
        return "there is no saved active hero to fight with (recruit one in the village first)";
    return {};
}

std::string DirectFight::PrepareMission(int id) {
    InitGameTables();
    const Mission* mission = Mission::GetMission(id);
    if (!mission) return "there is no mission " + std::to_string(id);
    const std::string scene = MapScene(mission->Map);
    if (scene.empty()) return "mission " + std::to_string(id) + " has no battle map";
    if (std::string problem = prepareHero(); !problem.empty()) return problem;
    Fight::Set(mission->Waves, mission->ID);
    Scene = scene;
    engine::Log::info("Starting mission " + std::to_string(id) + " on " + scene);
    return {};
}

std::string DirectFight::PrepareHunt(std::string_view kind, int count) {
    InitGameTables();
    const std::optional<EnemyType> type = EnumFromName<EnemyType>(kind);
    const HuntingData* ground = nullptr;
    // There is no break, so a later record of the same type would win. ground stays null both for
    // an unknown name and for an enemy that is not hunted.
    if (type && Content::HuntingData)
        for (const HuntingData& record : Content::HuntingData->Data)
            if (record.Type == *type) ground = &record;
    if (!ground) {
        std::string kinds;
        if (Content::HuntingData)
            for (const HuntingData& record : Content::HuntingData->Data) kinds.append(" ").append(EnumName(record.Type));
        std::string message = "'";
        message.append(kind).append("' cannot be hunted; the hunted kinds are:").append(kinds);
        return message;
    }
    if (count < 1 || count > kMaxHuntCount) {
        std::string message = "a hunt has 1 to ";
        message.append(std::to_string(kMaxHuntCount)).append(" enemies");
        return message;
    }
    if (IsDragon(*type) && count != 1) return "a dragon is always hunted alone (COUNT 1)";
    const std::string scene = MapScene(ground->MapType);
    if (scene.empty()) {
        std::string message = "the hunting ground of ";
        message.append(kind).append(" has no battle map");
        return message;
    }
    if (std::string problem = prepareHero(); !problem.empty()) return problem;
    // A hunt has no mission, so -1 goes where PrepareMission passes the mission's ID.
    Fight::Set(HuntWaves(*type, count), -1);
    Scene = scene;
    engine::Log::info("Starting a hunt of " + std::to_string(count) + " " + std::string(kind) + " on " + scene);
    return {};
}

}  // namespace game

/*
 * Fills a fixed table of inhabitants and looks records up in it by ID. Init has to run before Get,
 * since a lookup in the empty table finds nothing. Get hands out pointers into the shared vector,
 * so they hold only as long as its rows stay in place.
 */
#include "game/core/FriendlyData.h"

#include "engine/core/Log.h"

namespace game {

std::vector<FriendlyData> FriendlyData::mData;

FriendlyData::FriendlyData(std::string id, TranslateState question, std::vector<engine::Vec3> waypoints)
    : ID(std::move(id)), Question(question), Waypoints(std::move(waypoints)), Task(TaskType::None) {}

FriendlyData::FriendlyData(std::string id, TranslateState question, std::vector<engine::Vec3> waypoints,
                           TaskType task)
    : ID(std::move(id)), Question(question), Waypoints(std::move(waypoints)), Task(task) {}

void FriendlyData::Init() {
    // A repeated call adds no duplicate rows and leaves pointers from Get valid.
    if (!mData.empty()) return;
    using T = TranslateState;
    mData.emplace_back("Character1", T::DialogueGrim, std::vector<engine::Vec3>{}, TaskType::ItemShop);
    mData.emplace_back("Character2", T::DialogueAlchemist, std::vector<engine::Vec3>{}, TaskType::Alchemist);
    mData.emplace_back("Character3", T::DialogueFarmer, std::vector<engine::Vec3>{}, TaskType::FarmShop);
    // The constructor without a task argument sets Task to None; this is the one row with
    // waypoints.
    mData.emplace_back("Character4", T::None,
                       std::vector<engine::Vec3>{{-23.9f, 0.0f, -4.35f},
                                                 {-6.48f, 0.0f, 7.81f},
                                                 {1.92f, 0.0f, 5.92f},
                                                 {-2.25f, 0.0f, -11.21f}});
    mData.emplace_back("Character5", T::DialogueWarehouse, std::vector<engine::Vec3>{}, TaskType::Warehouse);
    mData.emplace_back("Character6", T::DialogueCrafting, std::vector<engine::Vec3>{}, TaskType::Crafting);
}

const FriendlyData* FriendlyData::Get(std::string_view id) {
    for (const FriendlyData& d : mData)
        if (d.ID == id) return &d;
    // Callers have to handle the null that follows this warning.
    engine::Log::warning("Not found : " + std::string(id) + " in FriendlyData");
    return nullptr;
}

}  // namespace game

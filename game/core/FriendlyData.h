// The village inhabitants' table: which scene object is which dwarf, what it says, what it
// offers and where it walks. Built once in code by Init when the village starts.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/EnumNames.h"
#include "game/core/text/TranslateState.h"

namespace game {

// What an inhabitant offers.
enum class TaskType : int {
    FarmShop = 0,
    ItemShop = 1,
    Alchemist = 2,
    Warehouse = 3,
    Crafting = 4,
    None = 5,
};

inline constexpr std::array<EnumEntry<TaskType>, 6> kTaskTypeEntries{{
    {TaskType::FarmShop, "FarmShop"},
    {TaskType::ItemShop, "ItemShop"},
    {TaskType::Alchemist, "Alchemist"},
    {TaskType::Warehouse, "Warehouse"},
    {TaskType::Crafting, "Crafting"},
    {TaskType::None, "None"},
}};
constexpr std::span<const EnumEntry<TaskType>> EnumEntries(TaskType) { return kTaskTypeEntries; }

struct FriendlyData {
    std::string ID;  // the name of the inhabitant's scene object
    TranslateState Question = TranslateState::None;
    std::vector<engine::Vec3> Waypoints;  // may be empty
    TaskType Task = TaskType::None;

    FriendlyData(std::string id, TranslateState question, std::vector<engine::Vec3> waypoints);
    FriendlyData(std::string id, TranslateState question, std::vector<engine::Vec3> waypoints, TaskType task);

    // The table, in its fixed order; filled once.
    static std::vector<FriendlyData> mData;
    // Fills the table when it is empty.
    static void Init();
    // The first record with that ID; warns "Not found : <id> in FriendlyData" when none.
    static const FriendlyData* Get(std::string_view id);
};

}  // namespace game

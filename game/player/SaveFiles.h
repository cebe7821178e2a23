// The nine save files of the data folder, in the order a save writes them, and a check of one
// file's text as the game would load it (used by the save tool).
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string_view>

#include "game/player/GameData.h"
#include "game/player/RecordCheck.h"

namespace game {

enum class SaveFileId { Player, Tutorial, Heroes, Inventory, Team, Farm, Warehouse, AlchemyPanel, CraftPanel };

struct SaveFileInfo {
    SaveFileId Id;
    std::string_view Name;  // "/Player.json": a file in the data folder
};

inline constexpr std::array<SaveFileInfo, 9> kSaveFiles{{
    {SaveFileId::Player, GameData::PlayerOutputPath},
    {SaveFileId::Tutorial, GameData::TutorialOutputPath},
    {SaveFileId::Heroes, GameData::HeroesOutputPath},
    {SaveFileId::Inventory, GameData::InventoryOutputPath},
    {SaveFileId::Team, GameData::TeamOutputPath},
    {SaveFileId::Farm, GameData::FarmOutputPath},
    {SaveFileId::Warehouse, GameData::WarehouseOutputPath},
    {SaveFileId::AlchemyPanel, GameData::AlchemyPanelOutputPath},
    {SaveFileId::CraftPanel, GameData::CraftPanelOutputPath},
}};

// Reads `json` as the record of that file onto a fresh record and runs the record's checks;
// the repairs the game would make are noted in `check`. Throws engine::JsonError when the text
// cannot be read as that record at all.
void CheckSaveRecord(SaveFileId id, std::string_view json, RecordCheck& check);

// Whether a hero is recruited according to the heroes file (nobody, when the file is missing),
// for checking the team record without the live heroes; empty (not known) when the file is
// there but would not load, as the game then takes the team record as it stands.
std::function<bool(HeroType)> RecruitedInHeroesFile(const std::filesystem::path& file);

}  // namespace game

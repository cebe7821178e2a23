// The nine save files of the data folder as one table, in the order a save writes them and a
// load reads them: each row is a file, the scenes whose saves write it, whether it is written
// while the lesson runs, the scenes whose loads read it, and how it is written, read (checked,
// repaired and handed to the live game) and checked as text by the save tool. The save
// component and the save tool walk the table; adding a record is one row (see docs/SAVES.md).
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string_view>

#include "game/core/HeroType.h"
#include "game/player/GameData.h"
#include "game/player/RecordCheck.h"

namespace game {

class SaveSet;

enum class SaveFileId { Player, Tutorial, Heroes, Inventory, Team, Farm, Warehouse, AlchemyPanel, CraftPanel };

// The kinds of scene a save or a load happens in, as a set of bits.
enum SaveScenes : unsigned {
    InWorldMap = 1,  // the world map
    InFight = 2,     // any battle scene
    InVillage = 4,   // the village ("City")
};

// The kind of the scene named `scene`.
SaveScenes SaveSceneOf(std::string_view scene);

// What one load has learned so far, for the rows after.
struct LoadState {
    bool HeroesKnown = true;  // false: the heroes file is there but could not be read
};

struct SaveFileInfo {
    SaveFileId Id;
    std::string_view Name;  // "/Player.json": a file in the data folder
    unsigned WrittenIn;     // SaveScenes whose saves write the file
    bool DuringLesson;      // written while the lesson runs
    unsigned ReadIn;        // SaveScenes whose loads read it
    // Prepares the record from the live game and adds its file to the save's set; throws
    // when it cannot.
    void (*Write)(SaveSet& set);
    // Reads the file onto the live game: a file that cannot be used, or needed repairs, is
    // logged and kept aside (or held, see SaveGuard.h), and the load goes on.
    void (*Read)(LoadState& state);
    // Reads `json` as the record onto a fresh record as the game's load does, mending values
    // that do not fit their fields, and runs the record's checks, each repair noted in `check`;
    // throws engine::JsonError when the text cannot be read as that record at all.
    void (*Check)(std::string_view json, RecordCheck& check);
};

extern const std::array<SaveFileInfo, 9> kSaveFiles;

// Whether the data folder holds no save file at all: none of the table's files, nor a copy of
// one kept aside as broken ("Tutorial.json.broken-20261224-081500"). Such a folder is a new
// game's.
bool NoSaveFileInDataFolder();

// Whether a save made now writes the record `id`: the rows of the scene's kind; only the
// player's and the lesson's while the lesson runs; and in a fight also the village's, while the village the
// lesson left is kept in memory (the save after the lesson's end).
bool SaveWritesRecord(SaveFileId id);

// The check of one file's text as the game would load it (used by the save tool); the repairs
// the game would make are noted in `check`.
void CheckSaveRecord(SaveFileId id, std::string_view json, RecordCheck& check);

// The check the game's load makes of the file, with the tables at hand: the item table and
// the station recipes when content is loaded, the lengths of the goods lists, the farm's
// plots (the village's six when no farm is in the scene) and the number of missions. The team
// file's recruited heroes are for the caller to give.
RecordCheck SaveRecordCheck(SaveFileId id);

// Whether a hero is recruited according to the heroes file (nobody, when the file is missing),
// for checking the team record without the live heroes; empty (not known) when the file is
// there but would not load, as the game then takes the team record as it stands.
std::function<bool(HeroType)> RecruitedInHeroesFile(const std::filesystem::path& file);

// Reads the team record alone; `recruited` says which heroes may stand in the team (empty:
// any).
void LoadTeamRecord(std::function<bool(HeroType)> recruited);

}  // namespace game

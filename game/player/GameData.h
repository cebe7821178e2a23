// The save component, on the run-long object "@GameData": writes and reads the nine save
// files when the event bus asks (RequestSaveData, RequestLoadData), and asks for a save itself
// when the game quits or goes to the background. Save and Load walk the table of save files
// (SaveFiles.h), which says for each file which scenes write and read it.
//
// What a save writes depends on the scene: the world map writes only the player record; while
// the tutorial runs only the player record (as the lesson began, LessonSaves.h) and the
// tutorial's own are written; a fight writes the player, tutorial, heroes, inventory and team;
// the village writes those and then the farm, warehouse and the two stations (and so does the
// fight that ends the lesson, from the village's records kept in memory). A load reads the
// same files (the team and the village's own records only in the village; the world map reads
// only the player record; past the village the lesson's loads read nothing) and then
// announces DataLoaded.
//
// Who gets the lesson is settled before the run's first load: a new game (the village entered
// with no save file at all in the data folder) starts in it, in the system's language; every
// other game (a fight opened from the command line too) is out of it unless its Tutorial.json
// says it is in. A game with save files but no readable Tutorial.json is a veteran's.
//
// The files of one save are written as one set (SaveSet.h): a kill or a failed write leaves
// the whole old save or the whole new one. Nothing saved is ever lost to a bad file: a file
// that cannot be loaded is logged and kept aside (Inventory.json.broken-20261224-081500), what
// is not a file at all (a folder, a pipe) is moved aside under that name, and the other files
// are still loaded; a value that does not fit the game is repaired, logged, and the original
// file kept aside too. A file that cannot be read, or not kept aside, is never written over:
// nothing is saved until it can be (SaveGuard.h). The player is told of each (Notices.h).
//
// Nothing is saved in a scene before its load has run (the world map, which never loads,
// saves once the village has loaded), so a save can never write a scene's empty start-up state
// over the files. The farm's record is neither read nor written in a scene without a farm.
//
// In the village the game also saves by itself a minute after the first change since the last
// save or load (the state is compared every five seconds), so a crash loses at most a minute.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Component.h"
#include "game/core/GameEventManager.h"

namespace game {

class GameData : public engine::Component {
public:
    static constexpr const char* PlayerOutputPath = "/Player.json";
    static constexpr const char* TutorialOutputPath = "/Tutorial.json";
    static constexpr const char* HeroesOutputPath = "/Heroes.json";
    static constexpr const char* InventoryOutputPath = "/Inventory.json";
    static constexpr const char* TeamOutputPath = "/Team.json";
    static constexpr const char* FarmOutputPath = "/Farming.json";
    static constexpr const char* WarehouseOutputPath = "/Warehouse.json";
    static constexpr const char* AlchemyPanelOutputPath = "/AlchemyPanel.json";
    static constexpr const char* CraftPanelOutputPath = "/CraftPanel.json";

    static constexpr double AutosaveDelay = 60.0;          // seconds after the first unsaved change
    static constexpr double AutosaveCheckInterval = 5.0;  // seconds between two looks at the state

    // Set for a run that must leave the saved game as it found it (the autopilot's fights):
    // every save is skipped.
    static inline bool KeepSavedGame = false;

    GameData() = default;
    GameData(const GameData& other) : engine::Component(other) {}

    // Writes the current scene's records as one set (SaveSet.h); DataSaved once all of them
    // are in place. Returns whether a save took place (false when skipped, when a file could
    // not be written, or while a save file that could not be read is held, SaveGuard.h).
    bool Save();
    // Whether the last save of this run that was not skipped failed (the game's exit code
    // says so).
    static bool LastSaveFailed();
    // Reads the current scene's records; DataLoaded afterwards (not on the world map).
    void Load();
    // Reads the saved team alone, for a fight opened straight from the command line (only
    // the village reads the team, and no village came before).
    static void LoadTeamRecord();

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    bool CanSave() const;
    // A fingerprint of everything the village would save now.
    static std::size_t SavedState();

    GameEventManager::Subscription mOnSave;
    GameEventManager::Subscription mOnLoad;
    int mQuitListener = 0;
    int mPauseListener = 0;
    int mSceneListener = 0;
    bool mLoadedInScene = false;  // a load has run since the scene was entered
    std::string mScene;           // the scene loaded last
    bool mLoadedOnce = false;     // a load has run in this process
    std::size_t mSavedState = 0;  // SavedState() after the last save or load
    double mNextCheck = 0.0;      // unscaled time of the next look at the state
    double mChangedAt = -1.0;     // when a change was first seen since then; -1: none
};

}  // namespace game

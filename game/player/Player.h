// The player record: money, the three craft progressions with their hidden progress counters,
// missions won, hunting licences, option switches, the language and four kill counters. One
// process-wide instance, reached as Player::Instance() (every process-wide record of the game
// is a static function returning its one object, created with the starting values on first
// use); loading the player file overwrites it in place. The operations are static and act on
// that instance.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/text/Language.h"
#include "game/core/LicenseType.h"

namespace game {

struct Player {
    int Gold = 800;
    int Diamonds = 10;
    int FarmingProcess = 0;  // harvests since the last farming level
    int Farming = 0;         // 0 to 100
    int AlchemyProcess = 0;  // brews since the last alchemy level
    int Alchemy = 0;
    int CraftingProcess = 0;  // forgings since the last crafting level
    int Crafting = 0;
    int Mission = 0;  // missions won; also the index of the next mission to play
    std::vector<LicenseType> License{LicenseType::PlagueHunter};  // each at most once
    bool AudioEnabled = true;
    bool GoogleServicesEnabled = true;
    Language::Type LanguageType = Language::Type::EN;
    int GoblinKills = 0;  // kill counters: stored, never changed by the game
    int OrcKills = 0;
    int DeathKills = 0;
    int DragonKills = 0;

    static Player& Instance();

    // Actions needed for the next level at the current level.
    int mNextFarmingStep() const;
    int mNextAlchemyStep() const;
    int mNextCraftingStep() const { return 1; }

    // The name of the active scene ("City", "World", "FightMapDesert", ...).
    static std::string CurrentScene();

    // Money. A payment passes a negative count; nothing here refuses to go below zero, callers
    // test IsEnoughtGold / IsEnoughtDiamond first. Each change refreshes the top bar.
    static void AddGold(int count);
    static void AddDiamond(int count);
    static bool IsEnoughtGold(int cost);
    static bool IsEnoughtDiamond(int cost);
    // Takes a price of `gold` and `diamonds` (both 0 or more) when the player has both;
    // otherwise, or for a negative price, changes nothing and answers false. The one way a
    // purchase pays, so money never goes below zero.
    static bool Pay(int gold, int diamonds);

    static void SetLicenseBought(LicenseType type);
    static bool HasLicense(LicenseType type);

    // One finished action of a craft: counts it and gains a level on the N-th.
    static void AddFarming();
    static void AddAlchemy();
    static void AddCrafting();
    // Raises a craft's level by `count`, throws its progress counter away, clamps to 0..100.
    static void AddFarming(int count);
    static void AddAlchemy(int count);
    static void AddCrafting(int count);

    // Called after each money change with (gold changed, diamonds changed); the top bar
    // installs it to refresh itself with the matching animation.
    static std::function<void(bool gold, bool diamonds)> RefreshTopBar;

    template <class V>
    void visitFields(V& v) {
        v("Gold", Gold);
        v("Diamonds", Diamonds);
        v("FarmingProcess", FarmingProcess);
        v("Farming", Farming);
        v("AlchemyProcess", AlchemyProcess);
        v("Alchemy", Alchemy);
        v("CraftingProcess", CraftingProcess);
        v("Crafting", Crafting);
        v("Mission", Mission);
        v("License", License);
        v("AudioEnabled", AudioEnabled);
        v("GoogleServicesEnabled", GoogleServicesEnabled);
        v("LanguageType", LanguageType);
        v("GoblinKills", GoblinKills);
        v("OrcKills", OrcKills);
        v("DeathKills", DeathKills);
        v("DragonKills", DragonKills);
    }
};

}  // namespace game

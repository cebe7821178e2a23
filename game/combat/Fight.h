// The one controller of a battle map. The world map (or the command line) hands it the
// waves to fight before the battle scene is loaded (Set); in the scene it fills the tables,
// asks for the saved game, creates the active hero under the first hero place, spawns the
// waves one after another, turns taps on the battle field into hero orders, and ends the
// fight: victory when no enemy of the last wave lives and nothing is still spawning, defeat
// when the last hero dies. The ending is latched (FightRoster::Finish).
//
// The request (MissionID, the waves, EnemyTypes) outlives scenes; instance and SelectedHero
// are cleared when the battle scene ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/combat/FightRoster.h"
#include "game/core/GameEventManager.h"
#include "game/core/EnemyType.h"
#include "game/core/HeroType.h"
#include "game/core/Wave.h"

namespace game {

class EnemyGenerator;
class HeroFight;

class Fight : public FightRoster {
public:
    // The controller of the running battle map, empty outside one.
    static inline engine::Handle<Fight> instance;
    static inline int MissionID = 0;           // the mission fought; -1 for a hunt
    static inline int MissionWavesCount = 0;   // waves of the fight, fixed by Set
    static inline std::vector<std::shared_ptr<Wave>> mWaves;  // waves not yet started
    static inline engine::Handle<HeroFight> SelectedHero;     // the hero the player commands
    // The kind of every enemy record of every wave, in order, duplicates kept (the loot roll).
    static inline std::vector<EnemyType> EnemyTypes;

    // The request from the world map: the waves to fight and the mission (-1: a hunt).
    static void Set(const std::vector<Wave>& waves, int missionID);

    engine::Handle<EnemyGenerator> mGenerator;                 // on the scene object "EnemyGenerator"
    engine::Handle<engine::GameObject> mTeamHolder;            // the scene object "Team"
    std::vector<engine::Handle<engine::GameObject>> mHeroHolder;  // children of "Team"
    std::vector<engine::Handle<HeroFight>> mHero;               // the living heroes
    bool FightInputActive = true;  // whether taps on the battle field are obeyed (the lesson)

    // Development test mode, set in the scene (off in play): the fight runs mission
    // TestModeMissionIndex - 1 with `activeHero` at HeroLevel and the extra statistics below,
    // without a lesson, and with 10 small health potions.
    // Properties: "TestMode", "TestModeMissionIndex", "activeHero", "HeroLevel", "STR", "MAG",
    // "VIT", "CRIT", "PP", "FP", "IP", "Mpow", "Apow".
    bool TestMode = false;
    int TestModeMissionIndex = 1;
    HeroType activeHero = HeroType::Falgrim;
    int HeroLevel = 1;
    int STR = 0, MAG = 0, VIT = 0, CRIT = 0, PP = 0, FP = 0, IP = 0, Mpow = 0, Apow = 0;
    void load(const engine::Json& props) override;

    static constexpr float kVictoryPanelDelay = 2;  // seconds from the last death to PanelBeforeEnd

    int FightExperienceSum() const { return mExperience; }
    // No enemy lives and no wave is still being spawned.
    bool IsWaveDestroyed() const;
    // The number of the wave started last (1 for the first), 0 before the first.
    int CurrentWave() const;
    // The wave counter's text: "2/3" while the second of three waves runs.
    std::string WaveText() const;

    // The active hero from the pool ("Hero/<name>") under the first hero place, prepared
    // and selected.
    void CreateTeam();
    void SelectHero(HeroFight* hero);
    // A hero drawn uniformly from the living heroes, or nullptr.
    static HeroFight* GetRandomHero();
    // The enemies' graphs go after a hero drawn so.
    Character* RandomHero() override;
    std::size_t HeroCount() const override { return mHero.size(); }
    const Character* HeroAt(std::size_t i) const override;
    void RemoveHero(HeroFight& hero);
    // Every surviving hero gets the whole experience sum (over two seconds); the sum is spent.
    void AddExperienceForHeroes();
    void OnClickChangeCharacter();
    // After an enemy's death and after a wave's last spawn: once nothing of the wave lives
    // or spawns, the next wave starts, or, after the last one, the fight is won.
    void SetNextWave() override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void findSceneObjects();
    // The test mode's request before the team is made, and its hero figures after.
    void prepareTestMode();
    void applyTestModeHero();
    // Taps on the battle field: an enemy becomes the target, the ground is walked to.
    void HandleInput();
    // The victory panel, kVictoryPanelDelay seconds after the ending.
    engine::Routine ShowDelay();
    GameEventManager::Subscription mOnChangeCharacter;
    bool mDownOverUI = false;  // the current press began over the interface
};

}  // namespace game

#include "game/player/GameData.h"

#include <bit>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/core/ISkill.h"
#include "game/core/TutorialFlags.h"
#include "game/core/text/SystemLanguage.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/player/FarmRecord.h"
#include "game/player/LessonSaves.h"
#include "game/player/Player.h"
#include "game/player/SaveFile.h"
#include "game/player/SaveFiles.h"
#include "game/player/SaveGuard.h"
#include "game/player/SaveSet.h"
#include "game/player/goods/Goods.h"

namespace game {

namespace {

using Event = GameEventManager::Event;

constexpr std::string_view kCity = "City";
constexpr std::string_view kWorld = "World";

// A fingerprint of saved fields, taken without building the records (nothing is allocated).
class StateHash {
public:
    template <class T>
    void operator()(std::string_view, const T& field) {
        Value(field);
    }
    template <class T>
    void Record(const T& record) {
        // visitFields takes the record by non-const reference; this visitor only reads.
        const_cast<T&>(record).visitFields(*this);
    }
    template <class T>
    void Value(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
        } else if constexpr (std::is_same_v<T, float>) {
            Add(std::bit_cast<std::uint32_t>(value));
        } else if constexpr (std::is_integral_v<T>) {
            Add(static_cast<std::uint64_t>(value));
        } else if constexpr (requires { value.size(); value.begin(); }) {
            Add(value.size());
            for (const auto& element : value) Value(element);
        } else {
            Record(value);
        }
    }
    std::size_t Result() const { return static_cast<std::size_t>(mHash); }

private:
    void Add(std::uint64_t v) {
        mHash ^= v + 0x9e3779b97f4a7c15ull + (mHash << 6) + (mHash >> 2);
    }
    std::uint64_t mHash = 0xcbf29ce484222325ull;
};

// Before the run's first load: a new game starts the lesson, in the system's language.
void StartRun(SaveScenes where) {
    const bool newGame = where == InVillage && NoSaveFileInDataFolder();
    TutorialFlags::Instance().IsActive = newGame;
    if (!newGame) return;
    const Language::Type language = SystemLanguage();
    Player::Instance().LanguageType = language;
    constexpr const char* kNames[] = {"English", "Polish", "German"};
    engine::Log::info(std::string("A new game: the lesson starts, in ") + kNames[static_cast<int>(language)]);
}

}  // namespace

void GameData::awake() {
    gameObject().dontDestroyOnLoad();
    FinishInterruptedSave();  // done already at start-up by the game itself; tools may not have
    Goods::Instance().Reset();  // a new run: the goods come from the saved files
    engine::Handle<GameData> self(this);
    mOnSave = GameEventManager::Subscribe(Event::RequestSaveData, [self] {
        if (GameData* g = self.get()) g->Save();
    });
    mOnLoad = GameEventManager::Subscribe(Event::RequestLoadData, [self] {
        if (GameData* g = self.get()) g->Load();
    });
    mQuitListener = engine::Application::onQuit([] { GameEventManager::Dispatch(Event::RequestSaveData); });
    mPauseListener = engine::Application::onPause([](bool paused) {
        if (paused) GameEventManager::Dispatch(Event::RequestSaveData);
    });
    if (engine::Engine::exists()) {
        mScene = engine::Engine::get().scenes().active().name();
        // A scene starts from the saved files: its own load fills the goods again.
        mSceneListener = engine::Engine::get().scenes().addLoadedListener([self](engine::Scene& scene) {
            GameData* g = self.get();
            if (g) g->mLoadedInScene = false;
            // The lesson leaving the village keeps the village's records in memory, the goods
            // included, until they are saved after the lesson; every other scene starts from
            // the saved files.
            const bool leftVillage = g && g->mScene == kCity && scene.name() != kCity;
            if (g) g->mScene = scene.name();
            if (TutorialFlags::Instance().IsActive && (leftVillage || LessonSaves::VillageKept)) {
                LessonSaves::VillageKept = true;
                return;
            }
            Goods::Instance().Reset();
        });
    }
}

void GameData::onDestroy() {
    engine::Application::removeListener(mQuitListener);
    engine::Application::removeListener(mPauseListener);
    if (mSceneListener != 0 && engine::Engine::exists()) engine::Engine::get().scenes().removeLoadedListener(mSceneListener);
    mOnSave.reset();
    mOnLoad.reset();
}

std::size_t GameData::SavedState() {
    StateHash hash;
    hash.Record(Player::Instance());
    hash.Record(TutorialFlags::Instance());
    hash.Record(Team::Instance());
    for (const auto& hero : Hero::HeroesList) {
        hash.Value(hero->Bought);
        hash.Value(hero->Level);
        hash.Value(hero->Experience);
        hash.Value(hero->Equipment);
        for (const ISkill* skill : hero->Skill) hash.Value(skill != nullptr ? skill->Level() : -1);
    }
    const Goods& goods = Goods::Instance();
    for (const GoodsList* slots : {&goods.Inventory, &goods.Warehouse, &goods.AlchemySlots, &goods.AlchemyRecipe,
                                   &goods.CraftSlots, &goods.CraftRecipe}) {
        for (std::size_t i = 0; i < slots->Size(); ++i) {
            const GoodsSlot& slot = slots->At(i);
            hash.Value(slot.Kind());
            hash.Value(slot.IsEmpty() ? 0 : slot.Count);
        }
    }
    if (FarmOwner* farm = FarmOwner::Registered()) {
        static FarmRecord record;  // kept, so that looking at the farm allocates nothing
        farm->PrepareToSave(record);
        hash.Record(record);
    }
    return hash.Result();
}

void GameData::update() {
    if (!mLoadedInScene || Player::CurrentScene() != kCity) return;
    const double now = engine::Time::unscaledTime();
    if (now < mNextCheck) return;
    mNextCheck = now + AutosaveCheckInterval;
    if (SavedState() == mSavedState) {
        mChangedAt = -1.0;
        return;
    }
    if (mChangedAt < 0.0) mChangedAt = now;
    if (now - mChangedAt < AutosaveDelay) return;
    // A save that fails is tried again a minute later, not on every look.
    mChangedAt = now;
    GameEventManager::Dispatch(Event::RequestSaveData);
}

void GameData::LoadTeamRecord() {
    // Before a fight started from the command line the heroes are not loaded yet: ask their file.
    game::LoadTeamRecord(RecruitedInHeroesFile(SaveFilePath(HeroesOutputPath)));
}

bool GameData::LastSaveFailed() { return SaveGuard::LastSaveFailed(); }

bool GameData::CanSave() const {
    if (mLoadedInScene) return true;
    return mLoadedOnce && Player::CurrentScene() == kWorld;
}

bool GameData::Save() {
    if (KeepSavedGame) {
        engine::Log::info("Save skipped: this run leaves the saved game as it found it");
        return false;
    }
    if (!CanSave()) {
        engine::Log::info("Save skipped: the saved game of this scene has not been loaded yet");
        return false;
    }
    const std::vector<HeldSaveFile>& held = SaveGuard::Held();
    if (!held.empty()) {
        std::string names;
        for (const HeldSaveFile& file : held) names += (names.empty() ? "" : ", ") + file.Name + " (" + file.Reason + ")";
        engine::Log::error("Nothing is saved while a save file could not be read or kept aside: " + names);
        SaveGuard::SaveEnded(false, true);  // the player has been told about the file
        return false;
    }
    // Only a save that wrote more than what the lesson keeps (the player record) is announced:
    // on the world map and during the lesson the rest waits for a later save.
    bool announce = false;
    const bool villageKept = LessonSaves::VillageKept;
    try {
        SaveSet set;
        for (const SaveFileInfo& row : kSaveFiles) {
            if (!SaveWritesRecord(row.Id)) continue;
            row.Write(set);
            announce = announce || !row.DuringLesson;
        }
        set.Commit();
    } catch (const std::exception& e) {
        engine::Log::exception(e, "GameData.Save");
        SaveGuard::SaveEnded(false);
        return false;
    }
    SaveGuard::SaveEnded(true);
    // The village's records kept through the lesson are written: from now on they come from
    // the files again.
    if (villageKept && !TutorialFlags::Instance().IsActive) LessonSaves::Reset();
    mSavedState = SavedState();
    mChangedAt = -1.0;
    if (announce) GameEventManager::Dispatch(Event::DataSaved);
    return true;
}

void GameData::Load() {
    const std::string scene = Player::CurrentScene();
    const SaveScenes where = SaveSceneOf(scene);
    if (!mLoadedOnce) StartRun(where);
    // Past the village, the lesson's game is the one in memory: the files hold the game as
    // the lesson began.
    const bool lessonInMemory = TutorialFlags::Instance().IsActive && LessonSaves::VillageKept;
    LoadState state;
    for (const SaveFileInfo& row : kSaveFiles)
        if ((row.ReadIn & where) != 0 && !lessonInMemory) row.Read(state);
    // The lesson begins after the village's load: what its saves write until it ends.
    if (where == InVillage) {
        LessonSaves::Reset();
        if (TutorialFlags::Instance().IsActive) LessonSaves::StartPlayer = Player::Instance();
    }
    mLoadedOnce = true;
    mLoadedInScene = true;
    if (where == InWorldMap) return;  // the world map announces no load of its own
    mSavedState = SavedState();
    mChangedAt = -1.0;
    engine::Log::info("Saved game loaded for " + scene);
    GameEventManager::Dispatch(Event::DataLoaded);
}

}  // namespace game

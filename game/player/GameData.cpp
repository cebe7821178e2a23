#include "game/player/GameData.h"

#include <bit>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/core/Content.h"
#include "game/core/ISkill.h"
#include "game/core/ItemData.h"
#include "game/core/TutorialFlags.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/player/FarmRecord.h"
#include "game/player/HeroesSave.h"
#include "game/player/LiveRecordChecks.h"
#include "game/player/Player.h"
#include "game/player/SaveFile.h"
#include "game/player/SaveFiles.h"
#include "game/player/SlotRecords.h"
#include "game/player/goods/Goods.h"

namespace game {

namespace {

using Event = GameEventManager::Event;

constexpr std::string_view kCity = "City";
constexpr std::string_view kWorld = "World";

std::string FileName(std::string_view name) { return std::string(name.substr(name.starts_with('/') ? 1 : 0)); }

template <class T>
void Write(std::string_view name, const T& record) {
    SerializeToJson(record, SaveFilePath(name));
}

// A check that knows the item table and the station recipes of the loaded content.
RecordCheck ContentCheck(std::string_view name) {
    RecordCheck check(FileName(name));
    check.ItemRecord = [](ItemType kind) { return Content::GetItemData(kind); };
    check.RecipeKnown = [](ItemType kind) { return Content::GetCombinationItem(kind) != nullptr; };
    return check;
}

// Reads the file onto a copy of `current` and repairs what does not fit. Nothing when the file
// is missing or cannot be read; a file that cannot be read, or needed repairs, is kept aside.
template <class T, class Sanitize>
std::optional<T> Read(std::string_view name, const T& current, RecordCheck& check, Sanitize sanitize) {
    const std::filesystem::path path = SaveFilePath(name);
    if (!engine::fileExists(path)) return std::nullopt;
    T copy = current;
    try {
        DeserializeFromJsonOverwrite(copy, path);
    } catch (const std::exception& e) {
        engine::Log::error(FileName(name) + " cannot be loaded; the game goes on without it: " + e.what());
        KeepBrokenFile(path);
        return std::nullopt;
    }
    sanitize(copy, check);
    if (!check.Repairs().empty()) {
        for (const std::string& repair : check.Repairs()) engine::Log::warning(repair);
        KeepBrokenFile(path);
    }
    return copy;
}

// Runs the step that hands a loaded record to the live objects; a failure there is logged and
// the file kept aside, and the load goes on with the next file.
template <class Step>
void Apply(std::string_view name, Step apply) {
    try {
        apply();
    } catch (const std::exception& e) {
        engine::Log::exception(e, "GameData.Load " + FileName(name));
        KeepBrokenFile(SaveFilePath(name));
    }
}

// The inventory or the warehouse: a list of the player's goods, loaded from one record.
template <class T>
void LoadSlots(std::string_view name, T& record, GoodsList& slots) {
    RecordCheck check = ContentCheck(name);
    check.SlotCount = slots.Size();
    auto loaded = Read(name, record, check, [](T& r, RecordCheck& c) { r.Sanitize(c, false); });
    if (!loaded) return;
    record = std::move(*loaded);
    Apply(name, [&] { record.ApplyTo(slots); });
}

void LoadPlayer() {
    RecordCheck check = ContentCheck(GameData::PlayerOutputPath);
    if (auto loaded = Read(GameData::PlayerOutputPath, Player::Instance(), check, SanitizePlayer))
        Player::Instance() = std::move(*loaded);
}

void LoadTutorial() {
    RecordCheck check = ContentCheck(GameData::TutorialOutputPath);
    if (auto loaded = Read(GameData::TutorialOutputPath, TutorialFlags::Instance(), check, [](TutorialFlags&, RecordCheck&) {}))
        TutorialFlags::Instance() = *loaded;
}

// False when the heroes file is there but could not be read: then who has been recruited is
// not known, and the team record is taken as it stands.
bool LoadHeroes() {
    const std::string_view name = GameData::HeroesOutputPath;
    RecordCheck check = ContentCheck(name);
    HeroesSave& record = HeroesSave::Instance();
    auto loaded = Read(name, record, check, [](HeroesSave& r, RecordCheck& c) { r.Sanitize(c); });
    if (!loaded) return !engine::fileExists(SaveFilePath(name));
    record = std::move(*loaded);
    Apply(name, [&] { HeroesSave::SetLoadedHeroes(record.HeroesList); });
    return true;
}

// The team record; `recruited` says which heroes may stand in the team.
void LoadTeam(std::function<bool(HeroType)> recruited) {
    RecordCheck check = ContentCheck(GameData::TeamOutputPath);
    check.HeroRecruited = std::move(recruited);
    auto loaded = Read(GameData::TeamOutputPath, Team::Instance(), check, SanitizeTeam);
    if (!loaded) return;
    Team::Instance().ActiveHero = loaded->ActiveHero;
    Apply(GameData::TeamOutputPath, [&] { Team::Instance().SetLoadedHero(loaded->ActiveHero); });
}

void LoadFarm() {
    const std::string_view name = GameData::FarmOutputPath;
    FarmOwner* farm = FarmOwner::Registered();
    if (farm == nullptr) return;  // no farm in this scene: the file stays as it is
    RecordCheck check = ContentCheck(name);
    check.PlotCount = farm->PlotCount();
    auto loaded = Read(name, FarmRecord{}, check, [](FarmRecord& r, RecordCheck& c) { r.Sanitize(c); });
    if (!loaded) return;
    Apply(name, [&] { farm->SetLoadedFarmGrounds(loaded->SerializableFarmGround); });
}

// A station: its ingredient slots and its recipe slot, loaded from one record.
template <class T>
void LoadStation(std::string_view name, T& record, GoodsList& slots, GoodsList& recipe) {
    RecordCheck check = ContentCheck(name);
    check.SlotCount = slots.Size();
    auto loaded = Read(name, record, check, [](T& r, RecordCheck& c) { r.Sanitize(c, true); });
    if (!loaded) return;
    record = std::move(*loaded);
    Apply(name, [&] { record.ApplyTo(slots, &recipe); });
}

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

}  // namespace

void GameData::awake() {
    gameObject().dontDestroyOnLoad();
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
        // A scene starts from the saved files: its own load fills the goods again.
        mSceneListener = engine::Engine::get().scenes().addLoadedListener([self](engine::Scene&) {
            if (GameData* g = self.get()) g->mLoadedInScene = false;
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
    LoadTeam(RecruitedInHeroesFile(SaveFilePath(HeroesOutputPath)));
}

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
    const std::string scene = Player::CurrentScene();
    try {
        Write(PlayerOutputPath, Player::Instance());
        if (scene == kWorld || TutorialFlags::Instance().IsActive) {
            // Only the player record is saved here; the rest waits for the village or the end
            // of the lesson.
            mSavedState = SavedState();
            mChangedAt = -1.0;
            return true;
        }
        Write(TutorialOutputPath, TutorialFlags::Instance());

        HeroesSave::Instance().PrepareHeroesToSave();
        Write(HeroesOutputPath, HeroesSave::Instance());
        InventorySave::Instance().PrepareInventoryToSave();
        Write(InventoryOutputPath, InventorySave::Instance());
        Write(TeamOutputPath, Team::Instance());

        if (scene == kCity) {
            if (FarmOwner* farm = FarmOwner::Registered()) {
                FarmRecord record;
                farm->PrepareToSave(record);
                Write(FarmOutputPath, record);
            }
            WarehouseSave::Instance().PrepareToSave();
            Write(WarehouseOutputPath, WarehouseSave::Instance());
            AlchemyPanelSave::Instance().PrepareToSave();
            Write(AlchemyPanelOutputPath, AlchemyPanelSave::Instance());
            CraftingPanelSave::Instance().PrepareToSave();
            Write(CraftPanelOutputPath, CraftingPanelSave::Instance());
        }
    } catch (const std::exception& e) {
        engine::Log::exception(e, "GameData.Save");
        return false;
    }
    mSavedState = SavedState();
    mChangedAt = -1.0;
    GameEventManager::Dispatch(Event::DataSaved);
    return true;
}

void GameData::Load() {
    const std::string scene = Player::CurrentScene();
    LoadPlayer();
    mLoadedOnce = true;
    if (scene == kWorld) {
        mLoadedInScene = true;
        return;
    }
    LoadTutorial();
    const bool recruitedKnown = LoadHeroes();
    Goods& goods = Goods::Instance();
    LoadSlots(InventoryOutputPath, InventorySave::Instance(), goods.Inventory);
    if (scene == kCity) {
        // After the heroes: only a recruited hero takes his place in the team.
        std::function<bool(HeroType)> recruited;
        if (recruitedKnown)
            recruited = [](HeroType hero) {
                const Hero* live = Hero::Get(hero);
                return live != nullptr && live->Bought;
            };
        LoadTeam(std::move(recruited));
        LoadFarm();
        LoadSlots(WarehouseOutputPath, WarehouseSave::Instance(), goods.Warehouse);
        LoadStation(AlchemyPanelOutputPath, AlchemyPanelSave::Instance(), goods.AlchemySlots, goods.AlchemyRecipe);
        LoadStation(CraftPanelOutputPath, CraftingPanelSave::Instance(), goods.CraftSlots, goods.CraftRecipe);
    }
    mLoadedInScene = true;
    mSavedState = SavedState();
    mChangedAt = -1.0;
    engine::Log::info("Saved game loaded for " + scene);
    GameEventManager::Dispatch(Event::DataLoaded);
}

}  // namespace game

#include "game/player/SaveFiles.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"
#include "game/core/Content.h"
#include "game/core/Mission.h"
#include "game/core/TutorialFlags.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/player/FarmRecord.h"
#include "game/player/HeroesSave.h"
#include "game/player/LessonSaves.h"
#include "game/player/LiveRecordChecks.h"
#include "game/player/Player.h"
#include "game/player/SaveFile.h"
#include "game/player/SaveGuard.h"
#include "game/player/SaveSet.h"
#include "game/player/SlotRecords.h"
#include "game/player/goods/Goods.h"

namespace game {

namespace {

std::string FileName(std::string_view name) { return std::string(name.substr(name.starts_with('/') ? 1 : 0)); }

// The check of a file's record with the game's tables at hand: its item table and station
// recipes when content is loaded, the lengths of the goods lists, the farm's plots and the
// number of missions.
RecordCheck GameCheck(SaveFileId id, std::string_view name) {
    RecordCheck check(FileName(name));
    if (!Content::ItemData.empty()) {
        check.ItemRecord = [](ItemType kind) { return Content::GetItemData(kind); };
        check.RecipeKnown = [](ItemType kind) { return Content::GetCombinationItem(kind) != nullptr; };
    }
    if (!Mission::Missions.empty()) check.MissionCount = static_cast<int>(Mission::Missions.size());
    switch (id) {
        case SaveFileId::Inventory: check.SlotCount = Goods::InventorySlots; break;
        case SaveFileId::Warehouse: check.SlotCount = Goods::WarehouseSlots; break;
        case SaveFileId::AlchemyPanel:
        case SaveFileId::CraftPanel: check.SlotCount = Goods::StationSlots; break;
        case SaveFileId::Farm: {
            const FarmOwner* farm = FarmOwner::Registered();
            check.PlotCount = farm != nullptr ? farm->PlotCount() : FarmRecord::VillagePlots;
            break;
        }
        default: break;
    }
    return check;
}

// Reads a save file's text onto `record` as every load does: deciphered, each value that does
// not fit its field mended and noted in `check`. Throws CipherError or JsonError when the
// text is not this record at all, leaving the record unchanged.
template <class T>
void ReadSaveText(std::string_view text, T& record, RecordCheck& check) {
    for (const engine::JsonRepair& repair : engine::fromJsonRepairing(DecodeSaveText(text), record))
        check.Repair(repair.field, repair.what);
}

// Reads the file onto a copy of `current` and repairs what does not fit. Nothing when the file
// is missing or cannot be used. A file that cannot be read is held (nothing is saved over it);
// what is not a file is moved aside; a file that cannot be loaded, or needed repairs, is kept
// aside as a copy (or held when no copy can be made). The player is told each time.
template <class T, class Sanitize>
std::optional<T> Read(std::string_view name, const T& current, RecordCheck& check, Sanitize sanitize) {
    const std::filesystem::path path = SaveFilePath(name);
    const FoundSaveFile found = FindSaveFile(path);
    if (found.Kind == SaveFileKind::Missing) {
        SaveGuard::Release(name);
        return std::nullopt;
    }
    if (found.Kind == SaveFileKind::Unreadable) {
        engine::Log::error(FileName(name) + " cannot be read (" + found.Reason +
                           "); the game goes on without it and saves nothing until it can be read");
        SaveGuard::Hold(name, found.Reason);
        return std::nullopt;
    }
    if (IsNotAFile(found.Kind)) {
        engine::Log::error(FileName(name) + " is " + DescribeFound(found) + ", not a save file; the game goes on without it");
        SaveGuard::KeptAside(name, MoveAside(path));
        return std::nullopt;
    }
    T copy = current;
    try {
        ReadSaveText(found.Text, copy, check);
    } catch (const std::exception& e) {
        engine::Log::error(FileName(name) + " cannot be loaded; the game goes on without it: " + e.what());
        SaveGuard::KeptAside(name, KeepBrokenFile(path));
        return std::nullopt;
    }
    sanitize(copy, check);
    if (check.Repairs().empty()) {
        SaveGuard::Release(name);
    } else {
        for (const std::string& repair : check.Repairs()) engine::Log::warning(repair);
        SaveGuard::KeptAside(name, KeepBrokenFile(path), true);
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
        SaveGuard::KeptAside(name, KeepBrokenFile(SaveFilePath(name)));
    }
}

// The inventory or the warehouse: a list of the player's goods, loaded from one record.
template <class T>
void LoadSlots(SaveFileId id, std::string_view name, T& record, GoodsList& slots) {
    RecordCheck check = GameCheck(id, name);
    check.SlotCount = slots.Size();
    auto loaded = Read(name, record, check, [](T& r, RecordCheck& c) { r.Sanitize(c, false); });
    if (!loaded) return;
    record = std::move(*loaded);
    Apply(name, [&] { record.ApplyTo(slots); });
}

void LoadPlayer() {
    RecordCheck check = GameCheck(SaveFileId::Player, GameData::PlayerOutputPath);
    if (auto loaded = Read(GameData::PlayerOutputPath, Player::Instance(), check, SanitizePlayer))
        Player::Instance() = std::move(*loaded);
}

void LoadTutorial() {
    RecordCheck check = GameCheck(SaveFileId::Tutorial, GameData::TutorialOutputPath);
    if (auto loaded = Read(GameData::TutorialOutputPath, TutorialFlags::Instance(), check, [](TutorialFlags&, RecordCheck&) {}))
        TutorialFlags::Instance() = *loaded;
}

// Tells `state` whether the heroes file was read: when it is there but could not be read, who
// has been recruited is not known, and the team record is taken as it stands.
bool LoadHeroes() {
    const std::string_view name = GameData::HeroesOutputPath;
    RecordCheck check = GameCheck(SaveFileId::Heroes, name);
    HeroesSave& record = HeroesSave::Instance();
    auto loaded = Read(name, record, check, [](HeroesSave& r, RecordCheck& c) { r.Sanitize(c); });
    if (!loaded) return LookAtSaveFile(SaveFilePath(name)).Kind == SaveFileKind::Missing;
    record = std::move(*loaded);
    Apply(name, [&] { HeroesSave::SetLoadedHeroes(record.HeroesList); });
    return true;
}

}  // namespace

// The team record; `recruited` says which heroes may stand in the team.
void LoadTeamRecord(std::function<bool(HeroType)> recruited) {
    RecordCheck check = GameCheck(SaveFileId::Team, GameData::TeamOutputPath);
    check.HeroRecruited = std::move(recruited);
    auto loaded = Read(GameData::TeamOutputPath, Team::Instance(), check, SanitizeTeam);
    if (!loaded) return;
    Team::Instance().ActiveHero = loaded->ActiveHero;
    Apply(GameData::TeamOutputPath, [&] { Team::Instance().SetLoadedHero(loaded->ActiveHero); });
}

namespace {

void LoadFarm() {
    const std::string_view name = GameData::FarmOutputPath;
    FarmOwner* farm = FarmOwner::Registered();
    if (farm == nullptr) return;  // no farm in this scene: the file stays as it is
    RecordCheck check = GameCheck(SaveFileId::Farm, name);
    auto loaded = Read(name, FarmRecord{}, check, [](FarmRecord& r, RecordCheck& c) { r.Sanitize(c); });
    if (!loaded) return;
    Apply(name, [&] { farm->SetLoadedFarmGrounds(loaded->SerializableFarmGround); });
}

// A station: its ingredient slots and its recipe slot, loaded from one record.
template <class T>
void LoadStation(SaveFileId id, std::string_view name, T& record, GoodsList& slots, GoodsList& recipe) {
    RecordCheck check = GameCheck(id, name);
    check.SlotCount = slots.Size();
    auto loaded = Read(name, record, check, [](T& r, RecordCheck& c) { r.Sanitize(c, true); });
    if (!loaded) return;
    record = std::move(*loaded);
    Apply(name, [&] { record.ApplyTo(slots, &recipe); });
}

// The rows' own steps: what each file's record is made from and handed to.

void WritePlayer(SaveSet& set) {
    if (TutorialFlags::Instance().IsActive) set.Add(GameData::PlayerOutputPath, LessonSaves::PlayerToSave());
    else set.Add(GameData::PlayerOutputPath, Player::Instance());
}
void WriteTutorial(SaveSet& set) { set.Add(GameData::TutorialOutputPath, TutorialFlags::Instance()); }
void WriteHeroes(SaveSet& set) {
    HeroesSave::Instance().PrepareHeroesToSave();
    set.Add(GameData::HeroesOutputPath, HeroesSave::Instance());
}
void WriteInventory(SaveSet& set) {
    InventorySave::Instance().PrepareInventoryToSave();
    set.Add(GameData::InventoryOutputPath, InventorySave::Instance());
}
void WriteTeam(SaveSet& set) { set.Add(GameData::TeamOutputPath, Team::Instance()); }
void WriteFarm(SaveSet& set) {
    FarmOwner* farm = FarmOwner::Registered();
    if (farm == nullptr) {
        // The farm the lesson left behind; with none, the file stays as it is.
        if (LessonSaves::VillageKept && LessonSaves::LeftFarm) set.Add(GameData::FarmOutputPath, *LessonSaves::LeftFarm);
        return;
    }
    FarmRecord record;
    farm->PrepareToSave(record);
    set.Add(GameData::FarmOutputPath, record);
}
void WriteWarehouse(SaveSet& set) {
    WarehouseSave::Instance().PrepareToSave();
    set.Add(GameData::WarehouseOutputPath, WarehouseSave::Instance());
}
void WriteAlchemy(SaveSet& set) {
    AlchemyPanelSave::Instance().PrepareToSave();
    set.Add(GameData::AlchemyPanelOutputPath, AlchemyPanelSave::Instance());
}
void WriteCrafting(SaveSet& set) {
    CraftingPanelSave::Instance().PrepareToSave();
    set.Add(GameData::CraftPanelOutputPath, CraftingPanelSave::Instance());
}

void ReadPlayer(LoadState&) { LoadPlayer(); }
void ReadTutorial(LoadState&) { LoadTutorial(); }
void ReadHeroes(LoadState& state) { state.HeroesKnown = LoadHeroes(); }
void ReadInventory(LoadState&) { LoadSlots(SaveFileId::Inventory, GameData::InventoryOutputPath, InventorySave::Instance(), Goods::Instance().Inventory); }
// After the heroes: only a recruited hero takes his place in the team.
void ReadTeam(LoadState& state) {
    std::function<bool(HeroType)> recruited;
    if (state.HeroesKnown)
        recruited = [](HeroType hero) {
            const Hero* live = Hero::Get(hero);
            return live != nullptr && live->Bought;
        };
    LoadTeamRecord(std::move(recruited));
}
void ReadFarm(LoadState&) { LoadFarm(); }
void ReadWarehouse(LoadState&) { LoadSlots(SaveFileId::Warehouse, GameData::WarehouseOutputPath, WarehouseSave::Instance(), Goods::Instance().Warehouse); }
void ReadAlchemy(LoadState&) {
    LoadStation(SaveFileId::AlchemyPanel, GameData::AlchemyPanelOutputPath, AlchemyPanelSave::Instance(), Goods::Instance().AlchemySlots,
                Goods::Instance().AlchemyRecipe);
}
void ReadCrafting(LoadState&) {
    LoadStation(SaveFileId::CraftPanel, GameData::CraftPanelOutputPath, CraftingPanelSave::Instance(), Goods::Instance().CraftSlots,
                Goods::Instance().CraftRecipe);
}

template <class T, class Sanitize>
void CheckText(std::string_view json, RecordCheck& check, Sanitize sanitize) {
    T record;
    for (const engine::JsonRepair& repair : engine::fromJsonRepairing(json, record)) check.Repair(repair.field, repair.what);
    sanitize(record, check);
}

void CheckPlayer(std::string_view json, RecordCheck& check) { CheckText<Player>(json, check, SanitizePlayer); }
void CheckTutorial(std::string_view json, RecordCheck& check) {
    CheckText<TutorialFlags>(json, check, [](TutorialFlags&, RecordCheck&) {});
}
void CheckHeroes(std::string_view json, RecordCheck& check) {
    CheckText<HeroesSave>(json, check, [](HeroesSave& r, RecordCheck& c) { r.Sanitize(c); });
}
void CheckTeam(std::string_view json, RecordCheck& check) { CheckText<Team>(json, check, SanitizeTeam); }
void CheckFarm(std::string_view json, RecordCheck& check) {
    CheckText<FarmRecord>(json, check, [](FarmRecord& r, RecordCheck& c) { r.Sanitize(c); });
}
void CheckSlots(std::string_view json, RecordCheck& check) {
    CheckText<SlotRecord>(json, check, [](SlotRecord& r, RecordCheck& c) { r.Sanitize(c, false); });
}
void CheckStation(std::string_view json, RecordCheck& check) {
    CheckText<SlotRecord>(json, check, [](SlotRecord& r, RecordCheck& c) { r.Sanitize(c, true); });
}

constexpr unsigned kEverywhere = InWorldMap | InFight | InVillage;
constexpr unsigned kOffTheMap = InFight | InVillage;

}  // namespace

// Only the player record is written on the world map; while the lesson runs only the player
// and the lesson's own record (so that a game left during the lesson is still a game in the
// lesson when it starts again). A fight writes the player, tutorial, heroes, inventory and
// team, the village those and its own four. The team is read in the village only.
const std::array<SaveFileInfo, 9> kSaveFiles{{
    //  file                                                      written in   lesson  read in
    {SaveFileId::Player, GameData::PlayerOutputPath,              kEverywhere, true,  kEverywhere, WritePlayer,    ReadPlayer,    CheckPlayer},
    {SaveFileId::Tutorial, GameData::TutorialOutputPath,          kOffTheMap,  true,  kOffTheMap,  WriteTutorial,  ReadTutorial,  CheckTutorial},
    {SaveFileId::Heroes, GameData::HeroesOutputPath,              kOffTheMap,  false, kOffTheMap,  WriteHeroes,    ReadHeroes,    CheckHeroes},
    {SaveFileId::Inventory, GameData::InventoryOutputPath,        kOffTheMap,  false, kOffTheMap,  WriteInventory, ReadInventory, CheckSlots},
    {SaveFileId::Team, GameData::TeamOutputPath,                  kOffTheMap,  false, InVillage,   WriteTeam,      ReadTeam,      CheckTeam},
    {SaveFileId::Farm, GameData::FarmOutputPath,                  InVillage,   false, InVillage,   WriteFarm,      ReadFarm,      CheckFarm},
    {SaveFileId::Warehouse, GameData::WarehouseOutputPath,        InVillage,   false, InVillage,   WriteWarehouse, ReadWarehouse, CheckSlots},
    {SaveFileId::AlchemyPanel, GameData::AlchemyPanelOutputPath,  InVillage,   false, InVillage,   WriteAlchemy,   ReadAlchemy,   CheckStation},
    {SaveFileId::CraftPanel, GameData::CraftPanelOutputPath,      InVillage,   false, InVillage,   WriteCrafting,  ReadCrafting,  CheckStation},
}};

bool SaveWritesRecord(SaveFileId id) {
    if (GameData::KeepSavedGame) return false;
    const SaveScenes where = SaveSceneOf(Player::CurrentScene());
    for (const SaveFileInfo& row : kSaveFiles) {
        if (row.Id != id) continue;
        if (TutorialFlags::Instance().IsActive) return row.DuringLesson && (row.WrittenIn & where) != 0;
        if ((row.WrittenIn & where) != 0) return true;
        return where == InFight && LessonSaves::VillageKept && (row.WrittenIn & InVillage) != 0;
    }
    return false;
}

SaveScenes SaveSceneOf(std::string_view scene) {
    if (scene == "City") return InVillage;
    if (scene == "World") return InWorldMap;
    return InFight;
}

bool NoSaveFileInDataFolder() {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(engine::DataFolder::data(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (const SaveFileInfo& row : kSaveFiles) {
            const std::string file = FileName(row.Name);
            if (name == file || name.starts_with(file + ".broken-")) return false;
        }
    }
    return true;  // also when the folder is not there yet
}

void CheckSaveRecord(SaveFileId id, std::string_view json, RecordCheck& check) {
    for (const SaveFileInfo& row : kSaveFiles)
        if (row.Id == id) row.Check(json, check);
}

RecordCheck SaveRecordCheck(SaveFileId id) {
    for (const SaveFileInfo& row : kSaveFiles)
        if (row.Id == id) return GameCheck(id, row.Name);
    return RecordCheck({});
}

std::function<bool(HeroType)> RecruitedInHeroesFile(const std::filesystem::path& file) {
    std::vector<HeroType> recruited;
    const FoundSaveFile found = FindSaveFile(file);
    if (found.Kind == SaveFileKind::File) {
        try {
            HeroesSave record;
            RecordCheck quiet(file.filename().string());
            ReadSaveText(found.Text, record, quiet);
            record.Sanitize(quiet);
            for (const HeroValues& hero : record.HeroesList)
                if (hero.Bought) recruited.push_back(hero.HeroType);
        } catch (const std::exception&) {
            return {};  // not known
        }
    } else if (found.Kind == SaveFileKind::Unreadable) {
        return {};  // not read: the game takes the team as it stands
    }
    // Missing, or not a file (the game moves that aside): nobody has been recruited.
    return [recruited](HeroType hero) { return std::find(recruited.begin(), recruited.end(), hero) != recruited.end(); };
}

}  // namespace game

// Helpers for the save tests: goods slots and a farm that stand in for the village's panels,
// a content folder with a few items and one recipe per station, a data folder of its own, and
// reading a save file's JSON back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "game/core/Content.h"
#include "game/core/GameEventManager.h"
#include "game/core/HeroData.h"
#include "game/core/ItemData.h"
#include "game/core/SkillData.h"
#include "game/core/Skills.h"
#include "game/core/TutorialFlags.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/player/FarmRecord.h"
#include "game/player/HeroesSave.h"
#include "game/player/Player.h"
#include "game/player/SaveFile.h"
#include "game/player/SaveOwners.h"
#include "game/player/SlotList.h"
#include "game/player/SlotRecords.h"
#include "tests/game/GameTestSupport.h"
#include "tests/support/SaveVillage.h"

namespace savetest {

using game::ItemType;

// Slots in memory: kind and count per slot, None for an empty slot.
class FakeSlots : public game::SlotList {
public:
    explicit FakeSlots(std::size_t count) : kinds(count, ItemType::None), counts(count, 1) {}

    std::size_t SlotCount() const override { return kinds.size(); }
    const game::ItemData* SlotData(std::size_t i) const override {
        return kinds[i] == ItemType::None ? nullptr : game::Content::GetItemData(kinds[i]);
    }
    int SlotItemCount(std::size_t i) const override { return counts[i]; }
    void SetSlot(std::size_t i, const game::ItemData& data, int count) override {
        kinds[i] = data.Type;
        counts[i] = count;
    }
    void Put(std::size_t i, ItemType kind, int count) {
        kinds[i] = kind;
        counts[i] = count;
    }

    std::vector<ItemType> kinds;
    std::vector<int> counts;
};

using FakeFarm = savevillage::Plots;

// The owners of a village: 12 inventory slots, 8 warehouse slots, 4 ingredient slots and a
// recipe slot per station, 3 plots. A test may take any of them away.
struct Village {
    FakeSlots inventory{12}, warehouse{8}, alchemy{4}, alchemyRecipe{1}, crafting{4}, craftingRecipe{1};
    FakeFarm farm{3};
    bool hasInventory = true, hasWarehouse = true, hasStations = true, hasFarm = true;
};

class VillageOwners : public game::SaveOwners {
public:
    explicit VillageOwners(Village& v) : v_(v) {}
    game::SlotList* Inventory() override { return v_.hasInventory ? &v_.inventory : nullptr; }
    game::SlotList* Warehouse() override { return v_.hasWarehouse ? &v_.warehouse : nullptr; }
    game::SlotList* AlchemySlots() override { return v_.hasStations ? &v_.alchemy : nullptr; }
    game::SlotList* AlchemyRecipe() override { return v_.hasStations ? &v_.alchemyRecipe : nullptr; }
    game::SlotList* CraftingSlots() override { return v_.hasStations ? &v_.crafting : nullptr; }
    game::SlotList* CraftingRecipe() override { return v_.hasStations ? &v_.craftingRecipe : nullptr; }
    game::FarmOwner* Farm() override { return v_.hasFarm ? &v_.farm : nullptr; }

private:
    Village& v_;
};

// Items: PumpkinSeeds 16 and SmallHealthPotion 76 stack, HeavyAxe 451 (a weapon) does not;
// LightNeck 300 is worn at the neck; recipe 500 brews at the cauldron, 530 is forged at the anvil.
inline void WriteSaveContent(const gametest::TempContent& dir) {
    dir.write("Data/Items/A.json",
              R"({"Data":[{"Type":16,"Stackable":true},{"Type":76,"Stackable":true},{"Type":451,"Stackable":false,"Slot":8},)"
              R"({"Type":300,"Stackable":false,"Slot":4},{"Type":500,"Stackable":false},{"Type":530,"Stackable":false}]})");
    dir.write("Data/CombinationAlchemy.json", R"({"List":[{"Recipe":500,"ResultItem":501}]})");
    dir.write("Data/CombinationCrafting.json", R"({"List":[{"Recipe":530,"ResultItem":531}]})");
}

// Puts every process-wide record back to a new game's state.
inline void ResetRecords() {
    game::Player::Instance() = game::Player{};
    game::Team::Instance() = game::Team{};
    game::TutorialFlags::Instance() = game::TutorialFlags{};
    game::HeroesSave::Instance() = game::HeroesSave{};
    game::InventorySave::Instance() = game::InventorySave{};
    game::WarehouseSave::Instance() = game::WarehouseSave{};
    game::AlchemyPanelSave::Instance() = game::AlchemyPanelSave{};
    game::CraftingPanelSave::Instance() = game::CraftingPanelSave{};
}

// A headless engine over the save content, the hero tables filled, a data folder of its own
// and the stand-in village installed.
class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game::GameEventManager::Reset();
        ResetRecords();
        ForgetHeroes();
        WriteSaveContent(content);
        eng = gametest::makeEngine({content.root()});
        game::Content::Init();
        game::SkillData::Init();
        game::HeroData::Init();
        game::Skills::Init();
        game::Hero::Init();
        previousData = engine::DataFolder::data();
        engine::DataFolder::setData(data.path());
        game::SaveOwners::Install(std::make_unique<VillageOwners>(village));
    }
    void TearDown() override {
        game::SaveOwners::Install(nullptr);
        engine::DataFolder::setData(previousData);
        game::GameEventManager::Reset();
        eng.reset();
        ForgetHeroes();
        game::Content::Clear();
        ResetRecords();
    }

    static void ForgetHeroes() {
        game::Hero::HeroesList.clear();
        game::Skills::mList.clear();
        game::HeroData::mData.clear();
        game::SkillData::mData.clear();
    }

    std::filesystem::path file(const std::string& name) const { return data.path() / name; }
    std::string decoded(const std::string& name) const { return game::DecodeSaveFile(file(name)); }
    void writeSave(const std::string& name, const std::string& json) const {
        engine::writeTextFile(file(name), engine::AES::Encrypt(std::string_view(json)), engine::kPrivateFileMode);
    }

    gametest::TempContent content;
    testing_support::TempFolder data;
    std::filesystem::path previousData;
    std::unique_ptr<engine::Engine> eng;
    Village village;
};

}  // namespace savetest

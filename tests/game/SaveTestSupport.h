// Helpers for the save tests: the player's goods lists seen as kinds and counts, a farm that
// stands in for the village's, a content folder with a few items and one recipe per station,
// a data folder of its own, and reading a save file's JSON back. No panel is in the scene.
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
#include "game/core/text/Notices.h"
#include "game/player/SaveFile.h"
#include "game/player/SaveGuard.h"
#include "game/player/SlotRecords.h"
#include "game/player/goods/Goods.h"
#include "tests/game/GameTestSupport.h"
#include "tests/support/SaveVillage.h"

namespace savetest {

using game::ItemType;

// A list of the player's goods by kind and count, None for an empty slot.
class Slots {
public:
    explicit Slots(game::GoodsList& list) : list_(list) {}

    ItemType Kind(std::size_t i) const { return list_.At(i).Kind(); }
    int CountAt(std::size_t i) const { return list_.At(i).Count; }
    void Put(std::size_t i, ItemType kind, int count) { list_.Set(i, game::Content::GetItemData(kind), count); }
    std::size_t Size() const { return list_.Size(); }

private:
    game::GoodsList& list_;
};

using FakeFarm = savevillage::Plots;

// The village as the saves see it: the player's goods lists and 3 farm plots, registered as
// the farm.
struct Village {
    Slots inventory{game::Goods::Instance().Inventory}, warehouse{game::Goods::Instance().Warehouse};
    Slots alchemy{game::Goods::Instance().AlchemySlots}, alchemyRecipe{game::Goods::Instance().AlchemyRecipe};
    Slots crafting{game::Goods::Instance().CraftSlots}, craftingRecipe{game::Goods::Instance().CraftRecipe};
    FakeFarm farm{3};

    // A fresh village: the goods empty, the plots empty, the farm registered.
    void Reset() {
        game::Goods::Instance().Reset();
        farm.grounds.assign(3, {});
        game::FarmOwner::Register(engine::Handle<engine::Object>(&farm));
    }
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
        game::SaveGuard::Reset();  // a fresh run: no file held, no notice shown yet
        game::Notices::Reset();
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
        village.Reset();
    }
    void TearDown() override {
        game::FarmOwner::Register(nullptr);
        game::Goods::Instance().Reset();
        engine::DataFolder::setData(previousData);
        game::GameEventManager::Reset();
        eng.reset();
        ForgetHeroes();
        game::Content::Clear();
        ResetRecords();
        game::SaveGuard::Reset();
        game::Notices::Reset();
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

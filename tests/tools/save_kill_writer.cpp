// Test helper for the kill test (tests/cli/save_kill.sh): plays nothing, only saves. It opens
// the village headless on the shipped content, loads the saved game from the data folder
// given, and then saves the whole village again and again, each time with the next number in
// every file (the player's gold, a hero's experience, a count in every slot list, a plot's
// size), printing "saved N" after each complete save, until it is killed.
//
//     save_kill_writer DATA_DIR
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/core/Content.h"
#include "game/core/HeroData.h"
#include "game/core/ItemData.h"
#include "game/core/SkillData.h"
#include "game/core/Skills.h"
#include "game/heroes/Hero.h"
#include "game/player/FarmRecord.h"
#include "game/player/GameData.h"
#include "game/player/Player.h"
#include "game/player/SaveOwners.h"
#include "game/player/SlotList.h"

namespace {

using game::ItemType;

class Slots : public game::SlotList {
public:
    explicit Slots(std::size_t n) : data_(n, nullptr), counts_(n, 1) {}
    std::size_t SlotCount() const override { return data_.size(); }
    const game::ItemData* SlotData(std::size_t i) const override { return data_[i]; }
    int SlotItemCount(std::size_t i) const override { return counts_[i]; }
    void SetSlot(std::size_t i, const game::ItemData& data, int count) override {
        data_[i] = &data;
        counts_[i] = count;
    }

private:
    std::vector<const game::ItemData*> data_;
    std::vector<int> counts_;
};

class Plots : public game::FarmOwner {
public:
    std::size_t PlotCount() const override { return grounds.size(); }
    void PrepareToSave(game::FarmRecord& record) override { record.SerializableFarmGround = grounds; }
    void SetLoadedFarmGrounds(const std::vector<game::SerializableFarmGround>& loaded) override {
        for (std::size_t i = 0; i < loaded.size(); ++i) grounds[i] = loaded[i];
    }
    std::vector<game::SerializableFarmGround> grounds = std::vector<game::SerializableFarmGround>(4);
};

struct Village : game::SaveOwners {
    Slots inventory{20}, warehouse{20}, alchemy{4}, alchemyRecipe{1}, crafting{4}, craftingRecipe{1};
    Plots farm;
    game::SlotList* Inventory() override { return &inventory; }
    game::SlotList* Warehouse() override { return &warehouse; }
    game::SlotList* AlchemySlots() override { return &alchemy; }
    game::SlotList* AlchemyRecipe() override { return &alchemyRecipe; }
    game::SlotList* CraftingSlots() override { return &crafting; }
    game::SlotList* CraftingRecipe() override { return &craftingRecipe; }
    game::FarmOwner* Farm() override { return &farm; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_kill_writer DATA_DIR\n");
        return 2;
    }
    engine::Log::setEchoToStderr(false);
    engine::DataFolder::setData(argv[1]);
    engine::EngineConfig config;
    config.headless = true;
    engine::Engine eng(config);
    eng.scenes().openEmpty("City");
    game::Content::Init();
    game::SkillData::Init();
    game::HeroData::Init();
    game::Skills::Init();
    game::Hero::Init();
    auto owned = std::make_unique<Village>();
    Village& village = *owned;
    game::SaveOwners::Install(std::move(owned));

    game::GameData& data = engine::GameObject::create("GameData").addComponent<game::GameData>();
    data.Load();
    const game::ItemData* seeds = game::Content::GetItemData(ItemType::PumpkinSeeds);
    const game::ItemData* potion = game::Content::GetItemData(ItemType::SmallHealthPotion);
    if (seeds == nullptr || potion == nullptr) return 1;
    for (int n = game::Player::Instance().Gold + 1;; ++n) {
        game::Player::Instance().Gold = n;
        game::Hero::HeroesList[0]->Experience = static_cast<float>(n);
        const int count = 1 + n % 20;
        village.inventory.SetSlot(static_cast<std::size_t>(n % 20), *seeds, count);
        village.warehouse.SetSlot(0, *potion, count);
        village.alchemy.SetSlot(0, *seeds, 1 + n % 2);
        village.crafting.SetSlot(0, *seeds, 1 + n % 3);
        village.farm.grounds[0] = {ItemType::PumpkinSeeds, static_cast<float>(n % 100) / 100.0f};
        if (!data.Save()) return 1;
        std::printf("saved %d\n", n);
        std::fflush(stdout);
    }
}

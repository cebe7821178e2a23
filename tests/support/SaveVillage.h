// A stand-in village for programs that only save and load: slot lists and farm plots held in
// plain vectors, and the headless start-up that opens the shipped content on a given data
// folder. The save benchmark and the kill test's writer share it; the save tests use its plots.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <utility>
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
#include "game/player/SaveOwners.h"
#include "game/player/SlotList.h"

namespace savevillage {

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
    explicit Plots(std::size_t n) : grounds(n) {}
    std::size_t PlotCount() const override { return grounds.size(); }
    void PrepareToSave(game::FarmRecord& record) override { record.SerializableFarmGround = grounds; }
    void SetLoadedFarmGrounds(const std::vector<game::SerializableFarmGround>& loaded) override {
        for (std::size_t i = 0; i < loaded.size() && i < grounds.size(); ++i) grounds[i] = loaded[i];
    }
    std::vector<game::SerializableFarmGround> grounds;
};

// Inventory and warehouse of `listSlots` slots each, two stations of four slots and a recipe
// slot, `plots` farm plots.
struct Village : game::SaveOwners {
    Village(std::size_t listSlots, std::size_t plots)
        : inventory(listSlots), warehouse(listSlots), farm(plots) {}
    Slots inventory, warehouse, alchemy{4}, alchemyRecipe{1}, crafting{4}, craftingRecipe{1};
    Plots farm;
    game::SlotList* Inventory() override { return &inventory; }
    game::SlotList* Warehouse() override { return &warehouse; }
    game::SlotList* AlchemySlots() override { return &alchemy; }
    game::SlotList* AlchemyRecipe() override { return &alchemyRecipe; }
    game::SlotList* CraftingSlots() override { return &crafting; }
    game::SlotList* CraftingRecipe() override { return &craftingRecipe; }
    game::FarmOwner* Farm() override { return &farm; }
};

// A headless engine with an empty village scene and the shipped content read, saving into
// `dataFolder`. The log stays off standard error.
inline std::unique_ptr<engine::Engine> OpenHeadless(const std::filesystem::path& dataFolder) {
    engine::Log::setEchoToStderr(false);
    engine::DataFolder::setData(dataFolder);
    engine::EngineConfig config;
    config.headless = true;
    auto eng = std::make_unique<engine::Engine>(config);
    eng->scenes().openEmpty("City");
    game::Content::Init();
    game::SkillData::Init();
    game::HeroData::Init();
    game::Skills::Init();
    game::Hero::Init();
    return eng;
}

// Makes `village` the owner of the saved lists and returns the game data, loaded from the folder.
inline game::GameData& InstallAndLoad(std::unique_ptr<Village> village) {
    game::SaveOwners::Install(std::move(village));
    game::GameData& data = engine::GameObject::create("GameData").addComponent<game::GameData>();
    data.Load();
    return data;
}

}  // namespace savevillage

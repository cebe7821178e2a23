// A full save and a full load of the village's nine files through the save component, beside
// one key derivation of the cipher: the save and the load should each cost at most about two
// derivations (the key is derived once per process, not once per file). Argument 0 keeps the
// files in memory (/dev/shm), which measures the game's own work; argument 1 writes to the
// temporary folder on disk, where flushing nine files to the disk adds its own time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Aes.h"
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
    std::vector<game::SerializableFarmGround> grounds = std::vector<game::SerializableFarmGround>(6);
};

// A village with every list full: 24 inventory and 24 warehouse slots, two stations, six plots.
struct Village : game::SaveOwners {
    Slots inventory{24}, warehouse{24}, alchemy{4}, alchemyRecipe{1}, crafting{4}, craftingRecipe{1};
    Plots farm;
    game::SlotList* Inventory() override { return &inventory; }
    game::SlotList* Warehouse() override { return &warehouse; }
    game::SlotList* AlchemySlots() override { return &alchemy; }
    game::SlotList* AlchemyRecipe() override { return &alchemyRecipe; }
    game::SlotList* CraftingSlots() override { return &crafting; }
    game::SlotList* CraftingRecipe() override { return &craftingRecipe; }
    game::FarmOwner* Farm() override { return &farm; }
};

class SaveBench {
public:
    explicit SaveBench(bool onDisk) {
        engine::Log::setEchoToStderr(false);
        std::random_device device;
        const std::filesystem::path base =
            !onDisk && std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        folder_ = base / ("emberdeep-bench-" + std::to_string(device()));
        engine::DataFolder::setData(folder_);
        engine::EngineConfig config;
        config.headless = true;
        engine_ = std::make_unique<engine::Engine>(config);
        engine_->scenes().openEmpty("City");
        game::Content::Init();
        game::SkillData::Init();
        game::HeroData::Init();
        game::Skills::Init();
        game::Hero::Init();
        auto village = std::make_unique<Village>();
        const game::ItemData* seeds = game::Content::GetItemData(ItemType::PumpkinSeeds);
        for (std::size_t i = 0; seeds != nullptr && i < 24; ++i) {
            village->inventory.SetSlot(i, *seeds, 20);
            village->warehouse.SetSlot(i, *seeds, 20);
        }
        for (auto& ground : village->farm.grounds) ground = {ItemType::PumpkinSeeds, 0.35f};
        game::SaveOwners::Install(std::move(village));
        data_ = &engine::GameObject::create("GameData").addComponent<game::GameData>();
        data_->Load();
        data_->Save();
    }
    ~SaveBench() {
        game::SaveOwners::Install(nullptr);
        engine_.reset();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
        engine::DataFolder::setData({});
    }
    game::GameData& data() { return *data_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
    game::GameData* data_ = nullptr;
};

void BM_KeyDerivation(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::deriveCipherKey());
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMicrosecond);

void BM_SaveNineFiles(benchmark::State& state) {
    SaveBench bench(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(bench.data().Save());
}
BENCHMARK(BM_SaveNineFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadNineFiles(benchmark::State& state) {
    SaveBench bench(state.range(0) != 0);
    for (auto _ : state) bench.data().Load();
}
BENCHMARK(BM_LoadNineFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

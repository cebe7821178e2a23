// A full save and a full load of the village's nine files through the save component, beside
// one key derivation of the cipher: the save and the load should each cost at most about two
// derivations (the key is derived once per process, not once per file). Argument 0 keeps the
// files in memory (/dev/shm), which measures the game's own work; argument 1 writes to the
// temporary folder on disk, where flushing nine files to the disk adds its own time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "engine/core/Engine.h"
#include "engine/storage/Aes.h"
#include "engine/storage/DataFolder.h"
#include "game/core/Content.h"
#include "game/core/ItemData.h"
#include "game/player/GameData.h"
#include "game/player/FarmRecord.h"
#include "game/player/goods/Goods.h"
#include "tests/support/SaveVillage.h"

namespace {

using game::ItemType;

class SaveBench {
public:
    explicit SaveBench(bool onDisk) {
        std::random_device device;
        const std::filesystem::path base =
            !onDisk && std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        folder_ = base / ("emberdeep-bench-" + std::to_string(device()));
        engine_ = savevillage::OpenHeadless(folder_);
        // A village with 24 full stacks in the inventory and 24 in the warehouse, two stations,
        // six plots.
        game::Goods::Instance().Reset();
        const game::ItemData* seeds = game::Content::GetItemData(ItemType::PumpkinSeeds);
        for (std::size_t i = 0; seeds != nullptr && i < 24; ++i) {
            village_.goods.Inventory.Set(i, seeds, 20);
            village_.goods.Warehouse.Set(i, seeds, 20);
        }
        for (auto& ground : village_.farm.grounds) ground = {ItemType::PumpkinSeeds, 0.35f};
        data_ = &savevillage::InstallAndLoad(village_);
        data_->Save();
    }
    ~SaveBench() {
        game::FarmOwner::Register(nullptr);
        engine_.reset();
        game::Goods::Instance().Reset();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
        engine::DataFolder::setData({});
    }
    game::GameData& data() { return *data_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
    savevillage::Village village_{6};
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

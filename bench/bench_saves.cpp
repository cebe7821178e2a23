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
#include "game/player/SaveOwners.h"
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
        // A village with every list full: 24 inventory and 24 warehouse slots, two stations, six plots.
        auto village = std::make_unique<savevillage::Village>(24, 6);
        const game::ItemData* seeds = game::Content::GetItemData(ItemType::PumpkinSeeds);
        for (std::size_t i = 0; seeds != nullptr && i < 24; ++i) {
            village->inventory.SetSlot(i, *seeds, 20);
            village->warehouse.SetSlot(i, *seeds, 20);
        }
        for (auto& ground : village->farm.grounds) ground = {ItemType::PumpkinSeeds, 0.35f};
        data_ = &savevillage::InstallAndLoad(std::move(village));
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

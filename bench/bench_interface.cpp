// Cost of the village interface per frame, with heap allocations per frame in steady state
// (the goal is none): laying it out, delivering a held pointer that drags over the scene,
// and building the draw list the renderer reads, with the options panel open.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "BenchDataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/interaction/ScriptedInput.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/GameSetup.h"
#include "game/core/GameEventManager.h"
#include "game/ui/ManagerUI.h"
#include "game/village/shell/PanelOptions.h"

namespace {

void BM_VillageInterfaceFrame(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    game::registerComponents();
    engine::Screen::setSize(1280, 720);
    benchdata::UseOwnDataFolder();
    auto e = std::make_unique<engine::Engine>();
    engine::ScriptedInput input;
    e->scenes().loadNow("City");
    game::GameEventManager::Dispatch(game::GameEventManager::Event::DataLoaded);
    e->frames(70);
    if (!benchdata::LessonIsOver(state)) return;
    const bool panelOpen = state.range(0) != 0;
    if (panelOpen)
        if (auto* options = game::ManagerUI::GetPanel<game::PanelOptions>()) options->Show();
    input.press({640, 300});
    e->frames(10);
    float x = 640;
    const benchalloc::AllocationScope allocations;
    for (auto _ : state) {
        x = x > 900 ? 400 : x + 3;
        input.moveTo({x, 300});
        e->frame();
        benchmark::DoNotOptimize(engine::ui::UiSystem::get().drawList().size());
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
    input.release();
    e.reset();
    game::GameEventManager::Reset();
}
BENCHMARK(BM_VillageInterfaceFrame)->Arg(0)->Arg(1);

}  // namespace

// Frame time of the village, the world map and a battle map mid-fight at 1280x720 drawn
// with OpenGL (on this machine: Mesa's software renderer under Xvfb or SDL's offscreen
// driver): the whole frame, game logic, scene and interface, waiting for the drawing to
// finish. Skips with a message when there is no display or no OpenGL 3.3.
#include <benchmark/benchmark.h>

#ifdef EMBER_HAS_PLATFORM
#include <GL/glew.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "BattleSetup.h"
#include "BenchDataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopDrawing.h"
#include "engine/platform/DesktopSession.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/GlRenderer.h"
#include "game/GameSetup.h"
#include "game/services/GameTables.h"

namespace {

// Draws frames of the scene `setUp` prepares, after `warmup` frames (start-up, first uploads
// of meshes, pictures and text).
void measureFrames(benchmark::State& state, const std::function<void(engine::Engine&)>& setUp, int warmup) {
    engine::Log::setEchoToStderr(false);
    std::unique_ptr<engine::DesktopSession> session;
    std::unique_ptr<engine::DesktopWindow> window;
    try {
        session = std::make_unique<engine::DesktopSession>();
        window = std::make_unique<engine::DesktopWindow>(engine::WindowSettings{});
    } catch (const std::exception& e) {
        state.SkipWithError((std::string("no display or OpenGL 3.3: ") + e.what()).c_str());
        return;
    }
    {
        game::registerComponents();
        engine::EngineConfig config;
        config.headless = false;
        engine::Engine eng(config);
        engine::DesktopDrawing drawing(eng, *window);
        const engine::GlRenderer& renderer = drawing.renderer();
        benchdata::UseOwnDataFolder();
        setUp(eng);
        for (int i = 0; i < warmup; ++i) eng.frame();
        if (!benchdata::LessonIsOver(state)) return;
        glFinish();
        // BENCH_ALLOC_TRACE=1: the call stack of every allocation while measured goes to
        // standard error.
        const bool trace = std::getenv("BENCH_ALLOC_TRACE") != nullptr;
        const std::uint64_t before = benchalloc::allocations();
        benchalloc::setTracing(trace);
        for (auto _ : state) {
            eng.frame();
            glFinish();
            window->swap();
        }
        benchalloc::setTracing(false);
        const auto& stats = renderer.lastFrameStats();
        state.counters["draw_calls"] = stats.drawCalls;
        state.counters["triangles"] = stats.triangles;
        state.counters["allocs_per_frame"] =
            static_cast<double>(benchalloc::allocations() - before) / static_cast<double>(state.iterations());
        state.SetLabel(window->glRenderer());
    }
    benchfight::EndBattle();
}

// One scene's frame; the world map is entered with the tables the village fills.
void sceneFrame(benchmark::State& state, const char* scene) {
    measureFrames(state, [scene](engine::Engine& eng) {
        if (std::string(scene) != "City") game::InitGameTables();
        eng.scenes().loadNow(scene);
    }, 30);
}
void BM_VillageFrame1280x720(benchmark::State& state) { sceneFrame(state, "City"); }
void BM_WorldMapFrame1280x720(benchmark::State& state) { sceneFrame(state, "World"); }
BENCHMARK(BM_VillageFrame1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WorldMapFrame1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The forest battle map mid-fight: the warrior among 20 enemies with their bars, numbers,
// sparks and missiles, under the fight screen (goal: no dearer than the village frame).
void BM_BattleFrame1280x720(benchmark::State& state) {
    measureFrames(state, [](engine::Engine& eng) { benchfight::StartBattle(eng, "FightMapForest", 20); }, 60 * 5);
}
BENCHMARK(BM_BattleFrame1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
#endif

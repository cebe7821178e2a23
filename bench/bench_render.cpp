// Frame time of the village and of the world map at 1280x720 drawn with OpenGL (on this machine: Mesa's
// software renderer under Xvfb or SDL's offscreen driver): the whole frame, game logic,
// scene and interface, waiting for the drawing to finish. Skips with a message when there
// is no display or no OpenGL 3.3.
#include <benchmark/benchmark.h>

#ifdef EMBER_HAS_PLATFORM
#include <GL/glew.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopDrawing.h"
#include "engine/platform/DesktopSession.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/GlRenderer.h"
#include "game/GameSetup.h"
#include "game/startup/City.h"

namespace {

// One scene's frame; the world map is entered with the tables the village fills.
void sceneFrame(benchmark::State& state, const char* scene) {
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
        if (std::string(scene) != "City") game::City::InitTables();
        eng.scenes().loadNow(scene);
        for (int i = 0; i < 30; ++i) eng.frame();  // start-up, first uploads of meshes, pictures and text
        glFinish();
        const std::uint64_t before = benchalloc::allocations();
        for (auto _ : state) {
            eng.frame();
            glFinish();
            window->swap();
        }
        const auto& stats = renderer.lastFrameStats();
        state.counters["draw_calls"] = stats.drawCalls;
        state.counters["triangles"] = stats.triangles;
        state.counters["allocs_per_frame"] =
            static_cast<double>(benchalloc::allocations() - before) / static_cast<double>(state.iterations());
        state.SetLabel(window->glRenderer());
    }
}
void BM_VillageFrame1280x720(benchmark::State& state) { sceneFrame(state, "City"); }
void BM_WorldMapFrame1280x720(benchmark::State& state) { sceneFrame(state, "World"); }
BENCHMARK(BM_VillageFrame1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WorldMapFrame1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
#endif

/*
 * Steps an engine drawing into a desktop window and saves a frame as a picture. Tools set up their
 * scene after construction, call run, then shoot, all inside RunShot.
 */
#include "tools/screens/ShotWindow.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/GlRenderer.h"
#include "game/GameSetup.h"

namespace screens {

namespace {

// The game's components are registered before the engine reads any scene.
engine::EngineConfig windowedConfig() {
    game::registerComponents();
    engine::EngineConfig config;
    config.headless = false;
    return config;
}

}  // namespace

// drawing_ is built from engine_ and window_, so the class must declare it after them.
ShotWindow::ShotWindow(engine::WindowSettings settings)
    : window_(std::move(settings)), engine_(windowedConfig()), drawing_(engine_, window_) {}

void ShotWindow::run(int frames, const std::function<void(int)>& beforeFrame) {
    for (int i = 0; i < frames; ++i) {
        if (beforeFrame) beforeFrame(i);
        engine_.frame();
        window_.swap();
    }
}

bool ShotWindow::shoot(const std::string& out) {
    engine_.frame();
    // Taken before the swap, which leaves the GL back buffer undefined; after run(39) this is the
    // 40th frame.
    const bool written = drawing_.renderer().writeScreenshot(out);
    window_.swap();
    return written;
}

int RunShot(const std::function<bool()>& make) {
    try {
        return make() ? 0 : 1;
    } catch (const std::exception& e) {
        engine::Log::error(e.what());
        return 1;
    }
}

}  // namespace screens

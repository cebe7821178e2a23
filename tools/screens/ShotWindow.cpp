/*
 * Runs an engine in a desktop window over a throw-away save folder and captures a drawn frame as
 * an image. The folder is switched before the window and engine are built and switched back after
 * both are gone, so the engine's whole life falls within the switch.
 */
#include "tools/screens/ShotWindow.h"

#include <exception>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/GlRenderer.h"
#include "engine/storage/DataFolder.h"
#include "game/GameSetup.h"
#include "game/core/TutorialFlags.h"
#include "game/player/SaveFile.h"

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

// The process id in the name keeps makers running at the same time out of each other's folder. The
// old data folder is read here, before setData replaces it.
ShotWindow::DataFolder::DataFolder()
    : path(std::filesystem::temp_directory_path() / ("emberdeep-shot-" + std::to_string(getpid()))),
      previous(engine::DataFolder::data()) {
    std::filesystem::create_directories(path);
    engine::DataFolder::setData(path);
    game::TutorialFlags over;
    over.IsActive = false;
    game::SerializeToJson(over, game::SaveFilePath("/Tutorial.json"));
}

ShotWindow::DataFolder::~DataFolder() {
    engine::DataFolder::setData(previous);
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

ShotWindow::ShotWindow(engine::WindowSettings settings)
    : window_(std::move(settings)), engine_(windowedConfig()), drawing_(engine_, window_) {}

ShotWindow::~ShotWindow() = default;

void ShotWindow::run(int frames, const std::function<void(int)>& beforeFrame) {
    for (int i = 0; i < frames; ++i) {
        if (beforeFrame) beforeFrame(i);
        engine_.frame();
        window_.swap();
    }
}

bool ShotWindow::shoot(const std::string& out) {
    engine_.frame();
    // Taken between drawing and swapping, because a back buffer's content is undefined after the
    // swap.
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

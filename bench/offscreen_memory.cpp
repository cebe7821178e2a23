// The game's memory on SDL's offscreen video driver, which the window tests draw with: a new
// game's village run frame by frame as the desktop run does it (events read, frame, drawing,
// swap), its resident memory read after the first 600 frames and then every 1000. It must stay
// within 10 % of the figure at 600: anything a frame keeps for good shows as growth here.
//
//   build/bench/bench_offscreen_memory [FRAMES]      (default 20000)
//
// Prints one line per reading and the verdict; exits 1 when the memory grew past the bound,
// and also when the run was not what it means to measure (not the offscreen driver, the
// village never opened, fewer than 1600 frames asked for).
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopDrawing.h"
#include "engine/platform/DesktopSession.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/SdlAudioBackend.h"
#include "engine/storage/DataFolder.h"
#include "game/GameSetup.h"

namespace {

constexpr long kSettledFrame = 600;
constexpr long kReadEvery = 1000;
constexpr double kAllowedGrowth = 0.10;

// Resident memory of this process in MiB, from /proc/self/status.
double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

int refuse(const std::string& why) {
    std::fprintf(stderr, "bench_offscreen_memory: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 20000;
    if (argc > 1) {
        const std::string text = argv[1];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
        if (error != std::errc() || end != text.data() + text.size()) return refuse("FRAMES must be a whole number, not '" + text + "'");
    }
    if (frames < kSettledFrame + kReadEvery) return refuse("at least " + std::to_string(kSettledFrame + kReadEvery) + " frames are needed");

    // The offscreen driver whatever the environment says, a new game in a folder of its own,
    // and a silent audio device where there is no sound card.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path work = std::filesystem::temp_directory_path() / ("emberdeep-memory-" + std::to_string(::getpid()));
    engine::DataFolder::setData(work / "data");
    engine::DataFolder::setConfig(work / "config");
    engine::Log::setStderrLevel(engine::LogLevel::Warning);

    int code = 0;
    {
        engine::DesktopSession session;
        engine::DesktopWindow window(engine::WindowSettings{});
        game::registerComponents();
        engine::EngineConfig config;
        config.headless = false;
        engine::Engine eng(config);
        engine::DesktopDrawing drawing(eng, window);
        try {
            eng.setService<engine::AudioBackend>(std::make_unique<engine::SdlAudioBackend>());
        } catch (const std::exception& e) {
            engine::Log::warning(std::string("measuring without sound: ") + e.what());
        }
        eng.scenes().loadNow("Loading");

        std::printf("%s, %s\n", window.glRenderer().c_str(), "offscreen");
        double settled = 0, last = 0;
        for (long frame = 1; frame <= frames && code == 0; ++frame) {
            window.poll(nullptr);
            eng.frame();
            window.swap();
            if (frame == kSettledFrame) {
                if (eng.scenes().active().name() != "City")
                    code = refuse("the village did not open in " + std::to_string(kSettledFrame) + " frames");
                settled = residentMiB();
                std::printf("frame %6ld: %7.1f MiB\n", frame, settled);
            } else if (frame > kSettledFrame && ((frame - kSettledFrame) % kReadEvery == 0 || frame == frames)) {
                last = residentMiB();
                std::printf("frame %6ld: %7.1f MiB (%+.1f %%)\n", frame, last, 100.0 * (last - settled) / settled);
            }
            std::fflush(stdout);
        }
        if (code == 0 && last > settled * (1.0 + kAllowedGrowth)) {
            code = refuse("memory grew from " + std::to_string(settled) + " MiB after " + std::to_string(kSettledFrame) +
                          " frames to " + std::to_string(last) + " MiB after " + std::to_string(frames) +
                          " (allowed: 10 %)");
        } else if (code == 0) {
            std::printf("within 10 %% of the memory after %ld frames\n", kSettledFrame);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(work, ec);
    return code;
}

#include "app/HeadlessRun.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "app/FightStart.h"
#include "app/LessonRun.h"
#include "app/StartupScenes.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace app {
namespace {

std::atomic<bool> gStopRequested{false};

void onSignal(int) { gStopRequested = true; }

}  // namespace

int runHeadless(const Options& options, ScriptRun* script) {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);  // a closed terminal or a logout quits as cleanly

    engine::EngineConfig config;
    config.headless = true;
    engine::Engine eng(config);
    if (!prepareFight(options)) return 2;
    prepareLessonBot(options, eng.scenes());
    if (script) script->start({});
    const StartupScenes startup(eng.scenes());
    eng.scenes().loadNow("Loading");

    // With a frame count, a play script or the autopilot the run goes as fast as it can
    // (tests, benchmarks, balance runs); otherwise it keeps real time, like the game would.
    const bool paced = !options.frames.has_value() && !(script && script->playsScript()) && !options.autoplay &&
                       !options.autoplayLesson;
    const auto step = std::chrono::duration<double>(config.fixedStep);
    auto next = std::chrono::steady_clock::now();
    long frame = 0;
    while (!eng.quitRequested() && !gStopRequested && (!script || script->wantsFrames())) {
        if (options.frames && frame >= *options.frames) break;
        if (startup.failed()) return startup.report();
        eng.frame();
        ++frame;
        if (paced) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(step);
            std::this_thread::sleep_until(next);
        }
    }
    if (startup.failed()) return startup.report();
    const int code = lessonBotExit(options, script ? script->finish(eng.quitRequested() || gStopRequested) : 0);
    engine::Application::notifyQuit();
    engine::Log::info("Headless run ended after " + std::to_string(frame) + " frames");
    return code;
}

}  // namespace app

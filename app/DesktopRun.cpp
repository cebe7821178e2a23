#include "app/DesktopRun.h"

#include <algorithm>
#include <csignal>
#include <exception>
#include <iostream>
#include <memory>
#include <tuple>
#include <utility>

#include "app/DesktopSettings.h"
#include "app/FightStart.h"
#include "app/LessonRun.h"
#include "game/startup/lessonbot/LessonBot.h"
#include "app/StartupScenes.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/audio/AudioBackend.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DesktopDrawing.h"
#include "engine/platform/DesktopSession.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/DrawPacing.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/SdlAudioBackend.h"
#include "game/services/PlayerSettings.h"

namespace app {
namespace {

// A signal handler may do very little, so it only sets this flag, of the type the language allows
// it to write; the loop looks at it before each pass.
volatile std::sig_atomic_t gStopRequested = 0;

// The window's mouse, back key and keyboard feed the engine's input service.
class WindowInput : public engine::WindowInputListener {
public:
    void pointerDown(engine::Vec2 p) override { engine::InputSystem::get().pointerDown(p); }
    void pointerMove(engine::Vec2 p) override { engine::InputSystem::get().pointerMove(p); }
    void pointerUp(engine::Vec2 p) override { engine::InputSystem::get().pointerUp(p); }
    void backKey() override { engine::InputSystem::get().backKey(); }
    void key(char key) override { engine::InputSystem::get().key(key); }
    void wheel(float steps) override { engine::InputSystem::get().wheel(steps); }
    void pinching(bool on) override { engine::InputSystem::get().setPinching(on); }
    void pinch(float ratio, engine::Vec2 centre) override { engine::InputSystem::get().pinch(ratio, centre); }
};
void onSignal(int) { gStopRequested = 1; }

constexpr const char* kNoDisplay = "emberdeep: no display found; use --headless to run without a window";

}  // namespace

int runDesktop(const Options& options, ScriptRun* script) {
    if (!engine::DesktopWindow::displayAvailable()) {
        std::cerr << kNoDisplay << '\n';
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);  // a closed terminal or a logout quits as cleanly
    int code = 0;
    try {
        engine::DesktopSession session;
        DesktopSettings settings = DesktopSettings::read();
        engine::WindowSettings ws;
        std::tie(ws.width, ws.height) = options.size.value_or(std::pair{settings.width, settings.height});
        ws.fullscreen = options.fullscreen || (settings.fullscreen && !options.windowed);
        ws.vsync = settings.vsync;
        ws.minWidth = kMinWindowWidth;
        ws.minHeight = kMinWindowHeight;
        engine::DesktopWindow window(ws);
        window.setIcon(engine::Resources(engine::Resources::defaultRoots()).findFile(EMBER_APP_ICON, {".png"}));

        engine::EngineConfig config;
        config.headless = false;
        engine::Engine eng(config);
        if (!prepareFight(options)) return 2;
        prepareLessonBot(options, eng.scenes());
        engine::DesktopDrawing drawing(eng, window);
        engine::GlRenderer& renderer = drawing.renderer();
        if (!options.shots.empty())
            game::LessonBot::TakePictures([&renderer](const std::string& file) { return renderer.writeScreenshot(file); }, options.shots);
        try {
            eng.setService<engine::AudioBackend>(std::make_unique<engine::SdlAudioBackend>());
        } catch (const std::exception& e) {
            engine::Log::warning(std::string("Playing without sound: ") + e.what());
        }
        WindowInput input;
        // Sound stops while the game is in the background.
        const int pauseListener = engine::Application::onPause([](bool paused) {
            if (engine::Engine::exists()) engine::AudioBackend::current().setSuspended(paused);
        });

        bool scriptFullscreenKey = false;  // a script's F11, carried out before the next frame
        if (script) {
            ScriptRun::Window scriptWindow;
            scriptWindow.screenshot = [&renderer](const std::string& file) { return renderer.writeScreenshot(file); };
            scriptWindow.keys = [&](const std::string& key) { scriptFullscreenKey = scriptFullscreenKey || key == "f11"; };
            script->start(scriptWindow);
        }
        // A played script keeps the player's own mouse and keys out.
        // So does the lesson bot.
        engine::WindowInputListener* listener = (script && script->playsScript()) || options.autoplayLesson ? nullptr : &input;
        const StartupScenes startup(eng.scenes());
        eng.scenes().loadNow("Loading");

        // Scripted runs (a frame count, a play script, the lesson bot) are not paused by focus changes, so
        // that they always end; a player's run pauses while the window is in the background.
        // Runs with a script or a recording use the fixed time step, so a recording replays
        // exactly.
        const bool scripted = options.frames.has_value() || (script && script->playsScript()) || options.autoplayLesson;
        const bool fixedStep = scripted || script;
        bool closed = false;
        long frame = 0;
        double last = session.seconds();
        // A player's run draws what changes, and less often while nobody plays; scripted runs
        // draw every frame (their screenshots and recordings count on it).
        engine::DrawPacing pacing(scripted ? 0 : settings.idleFrameCap, last);
        renderer.setSkipUnchanged(!scripted);
        while (!eng.quitRequested() && !gStopRequested && (!script || script->wantsFrames())) {
            if (startup.failed()) break;
            const engine::WindowEvents ev = window.poll(listener);
            if (ev.quit) {
                closed = true;
                break;
            }
            if (ev.resized) drawing.resize(window);
            if (ev.exposed) renderer.redraw();
            if (scriptFullscreenKey) {
                window.setFullscreen(!window.fullscreen());
                drawing.resize(window);
                scriptFullscreenKey = false;
            }
            const bool paused = !scripted && (!ev.focused || ev.minimised);
            engine::Application::notifyPause(paused);

            const double now = session.seconds();
            double dt = now - last;
            last = now;
            if (paused) {
                engine::DesktopSession::sleep(0.05);
                continue;
            }
            dt = std::clamp(dt, 0.0, 0.1);
            if (ev.input || ev.resized || ev.exposed) pacing.input(now);
            renderer.setDrawing(pacing.drawNow(now));
            eng.frame(fixedStep ? -1.0 : dt);
            ++frame;
            const bool lastFrame = options.frames && frame >= *options.frames;
            if (lastFrame && !options.screenshot.empty() && !renderer.writeScreenshot(options.screenshot)) code = 1;
            if (renderer.drewLastFrame()) {
                pacing.drew(now);
                window.swap();
            }
            if (lastFrame) break;

            // Keep to the frame cap; with none of its own, a swap that waits for the screen
            // paces the loop, else the game's target frame rate does.
            const int cap = settings.frameCap > 0 ? settings.frameCap : window.vsync() ? 0 : std::max(eng.targetFrameRate(), 1);
            if (cap > 0) engine::DesktopSession::sleep(1.0 / cap - (session.seconds() - now));
        }
        if (startup.failed()) {
            engine::Application::removeListener(pauseListener);
            return startup.report();
        }
        if (script) code = std::max(code, script->finish(eng.quitRequested() || closed));
        code = lessonBotExit(options, code);
        game::LessonBot::TakePictures({}, {});  // the renderer goes with this run
        engine::Application::notifyQuit();
        engine::Application::removeListener(pauseListener);
        // The window as the player left it comes back at the next start; a size or mode the
        // command line asked for is this run's alone.
        if (!options.size && !options.fullscreen && !options.windowed) {
            settings.width = window.windowedWidth();
            settings.height = window.windowedHeight();
            settings.fullscreen = window.fullscreen();
        }
        settings.keep();
        game::PlayerSettings::Keep();
        engine::Log::info("Desktop run ended after " + std::to_string(frame) + " frames");
    } catch (const engine::NoDisplayError& e) {
        engine::Log::info(e.what());
        std::cerr << kNoDisplay << '\n';
        code = 1;
    } catch (const std::exception& e) {
        engine::Log::exception(e, "desktop run");
        code = 1;
    }
    return code;
}

}  // namespace app

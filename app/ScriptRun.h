// The play-script side of a run: the script played with --script and the recording
// written with --record. Both the headless and the desktop loop use it the same way:
//
//   auto script = app::ScriptRun::prepare(options, error);  // before the engine starts
//   ... engine made ...
//   script->start({});                                      // before the first frame
//   while (script->wantsFrames() && ...) eng.frame();
//   return script->finish(eng.quitRequested());             // before the engine ends
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/interaction/InputRecorder.h"
#include "engine/interaction/PlayScript.h"
#include "engine/interaction/ScriptPlayer.h"

namespace app {

class ScriptRun {
public:
    // What only a window can do for a script.
    struct Window {
        std::function<bool(const std::string& file)> screenshot;
        std::function<void(const std::string& key)> keys;
    };

    // Null when neither --script nor --record was given. Reads and checks the script, seeds
    // the random generator (--seed, else the script's "# seed:", else, when recording, a
    // fresh seed that the recording keeps), copies the script's "# data:" and "# config:"
    // folders into the run's folders, and opens the recording. On a problem returns null
    // and sets `error` to one line.
    static std::unique_ptr<ScriptRun> prepare(const Options& options, std::string& error);
    ~ScriptRun();

    // Starts playing and recording on the running engine.
    void start(const Window& window);
    // Whether the run plays a script (the window then keeps the player's own mouse out).
    bool playsScript() const { return script_ != nullptr; }
    // The run goes on: the script is still playing (always, with only a recording).
    bool wantsFrames() const { return !player_ || player_->running(); }
    // Ends both; returns the exit status (1 when the script failed or did not get to its end).
    int finish(bool gameQuit);

private:
    ScriptRun() = default;
    std::unique_ptr<engine::script::Script> script_;
    std::unique_ptr<engine::script::ScriptPlayer> player_;
    std::unique_ptr<engine::script::InputRecorder> recorder_;
    std::string recordFile_;
    std::vector<std::string> recordHeader_;
};

}  // namespace app

// Plays a parsed play script against the running engine, one frame at a time: it is the
// input service's polled source, so at the start of every frame's input phase it carries
// on with the script until a command needs the frame to run (a tap's press, a wait), and
// it sends that frame's pointer, wheel and key events. Conditions are tested against what
// the previous frames left. Time is counted in frames of the engine's fixed step.
//
//   engine::script::ScriptPlayer player(std::move(script));   // installs itself
//   while (player.running() && !eng.quitRequested()) eng.frame();
//   player.runEnded(eng.quitRequested());
//   if (player.failed()) puts(player.failure().c_str());
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/InputSystem.h"
#include "engine/interaction/PlayScript.h"

namespace engine::script {

// A coroutine that runs until it needs a frame (co_yield) or is done. Resumed by hand.
class FrameSteps {
public:
    struct promise_type {
        std::exception_ptr error;
        FrameSteps get_return_object() { return FrameSteps(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(int) noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    explicit FrameSteps(std::coroutine_handle<promise_type> h) : h_(h) {}
    FrameSteps(FrameSteps&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    FrameSteps& operator=(FrameSteps&& o) noexcept;
    FrameSteps(const FrameSteps&) = delete;
    FrameSteps& operator=(const FrameSteps&) = delete;
    ~FrameSteps();

    // Runs on to the next frame it needs: true when it waits for one, false when done.
    bool next();

private:
    std::coroutine_handle<promise_type> h_;
};

class ScriptPlayer {
public:
    // Becomes the input service's source (the engine must be running).
    explicit ScriptPlayer(Script script);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Windowed runs: writes a picture of the frame just drawn (false when it could not).
    // Without one, `screenshot` warns and writes nothing.
    void setScreenshotWriter(std::function<bool(const std::string& file)> writer) { screenshot_ = std::move(writer); }
    // Windowed runs: keys the window itself handles ("f11"). Without one they are a warning.
    void setWindowKeys(std::function<void(const std::string& key)> keys) { windowKeys_ = std::move(keys); }

    bool running() const { return state_ == State::Running; }
    bool failed() const { return state_ == State::Failed; }
    // One line: "FILE:LINE: COMMAND: expected …, found …".
    const std::string& failure() const { return failure_; }
    // Frames the script has run so far.
    long frames() const { return frame_; }

    // The run stopped before the script asked it to (the game quit, the window closed, a
    // frame limit). A quit during the last command counts as the script's end; earlier it
    // is a failure naming the line that never ran.
    void runEnded(bool gameQuit);

    // Runs the script up to its next frame (called by the input service each frame).
    void poll(InputSystem& input);

private:
    enum class State { Running, Finished, Failed };
    FrameSteps play();
    FrameSteps perform(const Command& c);
    FrameSteps performEvery(const Command& c);
    bool fail(const Command& c, const std::string& message);
    // The screen point of a target; false (and the script failed) when it is not shown.
    bool resolve(const Command& c, const Target& t, Vec2& out);
    // Whether a check holds now; `found` describes what there is instead.
    bool holds(const Command& c, std::string& found, bool& broken);
    int framesFor(double seconds) const;
    Vec2 toScreen(Vec2 window) const;

    Script script_;
    State state_ = State::Running;
    std::string failure_;
    InputSystem* input_ = nullptr;
    const InputSource* source_ = nullptr;  // ours, owned by the input service
    std::size_t current_ = 0;  // index of the command being played
    long frame_ = 0;
    Vec2 pointer_;
    FrameSteps steps_;
    std::function<bool(const std::string&)> screenshot_;
    std::function<void(const std::string&)> windowKeys_;
    std::string shotWanted_;  // written at the end of the frame being run
    bool shotFailed_ = false;
    int shotHook_ = 0;
};

}  // namespace engine::script

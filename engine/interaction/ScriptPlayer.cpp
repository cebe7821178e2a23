/*
 * Turns a list of script commands into pointer, wheel and key events, spread over frames by nested
 * coroutines. The input service polls the source installed by the constructor; poll resumes play,
 * play runs the current command through perform, and a co_yield further down is passed up by the
 * loops to end that poll. Commands that yield nothing share the poll with the next one. Failures
 * go through fail, which changes state_, and play stops on that. Screenshots are handed to an
 * end-of-frame hook, whose outcome the next poll reads.
 */
#include "engine/interaction/ScriptPlayer.h"

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/interaction/ScenePaths.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine::script {

// Destroys the coroutine held so far, then empties the other's handle, so that a coroutine has one
// owner and is destroyed once.
FrameSteps& FrameSteps::operator=(FrameSteps&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

FrameSteps::~FrameSteps() {
    if (h_) h_.destroy();
}

bool FrameSteps::next() {
    if (!h_ || h_.done()) return false;
    h_.resume();
    // The promise only stores an exception; here it is thrown on to whoever resumed. An error
    // inside a command thus climbs from perform through play to poll, while current_ still names
    // that command.
    if (h_.promise().error) std::rethrow_exception(std::exchange(h_.promise().error, nullptr));
    return !h_.done();
}

namespace {

// The input service owns its source; this one hands the frames to the player.
class PlayerSource : public InputSource {
public:
    explicit PlayerSource(ScriptPlayer& player) : player_(player) {}
    void poll(InputSystem& input) override { player_.poll(input); }

private:
    ScriptPlayer& player_;
};

std::string seconds(double s) {
    std::string text = formatNumber(static_cast<float>(s));
    return text + " s";
}

}  // namespace

// play() starts suspended, so no command runs before the first poll, which leaves time to set the
// screenshot writer and the window keys.
ScriptPlayer::ScriptPlayer(Script script) : script_(std::move(script)), steps_(play()) {
    ui::UiSystem::get();  // the interface hooks into the input phase before the first frame
    input_ = &InputSystem::get();
    auto source = std::make_unique<PlayerSource>(*this);
    source_ = source.get();
    input_->setSource(std::move(source));
    shotHook_ = Engine::get().addHook(FramePhase::EndOfFrame, [this] {
        if (shotWanted_.empty()) return;
        shotFailed_ = !screenshot_ || !screenshot_(shotWanted_);
        shotWanted_.clear();
    });
}

// The hook and the source both refer back to this player, so they must not outlive it. A different
// source set in the meantime is left in place.
ScriptPlayer::~ScriptPlayer() {
    if (!Engine::exists()) return;
    Engine::get().removeHook(shotHook_);
    InputSystem* input = Engine::get().service<InputSystem>();
    if (input && input->source() == source_) input->setSource(nullptr);
}

void ScriptPlayer::poll(InputSystem& input) {
    input_ = &input;
    if (state_ != State::Running) return;
    try {
        // True means a command needs this frame to run. False means play has ended, at the last
        // command or after a failure; the test of state_ below tells the two apart.
        if (steps_.next()) {
            ++frame_;
            return;
        }
    } catch (const std::exception& e) {
        const Command* c = current_ < script_.commands.size() ? &script_.commands[current_] : nullptr;
        if (c) {
            fail(*c, std::string("stopped by an error: ") + e.what());
        } else {
            failure_ = script_.file + ": stopped by an error: " + e.what();
            state_ = State::Failed;
            Log::error(failure_);
        }
        return;
    }
    if (state_ == State::Running) {
        state_ = State::Finished;
        Log::info("Play script " + script_.file + " ran to its end after " + std::to_string(frame_) + " frames");
    }
}

void ScriptPlayer::runEnded(bool gameQuit) {
    if (state_ != State::Running) return;
    const auto& commands = script_.commands;
    // With three commands, a quit during the third finishes the script, while a quit during the
    // second fails and names the third. The test for an empty script also keeps the index below in
    // range.
    if (commands.empty() || (gameQuit && current_ + 1 >= commands.size())) {
        state_ = State::Finished;
        Log::info("Play script " + script_.file + " ended with the run after " + std::to_string(frame_) + " frames");
        return;
    }
    const std::size_t next = gameQuit ? current_ + 1 : current_;
    const std::string what = gameQuit ? "the game quit before this line ran" : "the run ended before this line was done";
    failure_ = script_.file + ":" + std::to_string(commands[next].line) + ": " + commands[next].source + ": " + what;
    state_ = State::Failed;
    Log::error(failure_);
}

// Always returns false, so that resolve can fail and return in one statement. The first failure is
// kept and later ones are ignored.
bool ScriptPlayer::fail(const Command& c, const std::string& message) {
    if (state_ == State::Failed) return false;
    failure_ = script_.file + ":" + std::to_string(c.line) + ": " + c.source + ": " + message;
    state_ = State::Failed;
    Log::error(failure_);
    return false;
}

// Rounds to the nearest frame: with a step of 0.02 s, 0.5 s gives 25 frames and 0.005 s gives 0,
// so such a wait takes no frame.
int ScriptPlayer::framesFor(double s) const {
    const double step = Engine::get().config().fixedStep;
    return static_cast<int>(std::llround(s / step));
}

// Flips y between the two origins: with a screen height of 720, y 100 becomes 620.
Vec2 ScriptPlayer::toScreen(Vec2 window) const { return {window.x, static_cast<float>(Screen::height()) - window.y}; }

// Looks the target up once, so an object that moves during a tap or drag is not followed.
bool ScriptPlayer::resolve(const Command& c, const Target& t, Vec2& out) {
    if (t.isPoint) {
        out = toScreen(t.point);
        return true;
    }
    const Lookup found = findPath(t.path);
    if (!found.object) return fail(c, "expected an object at " + t.path + ", found none: " + found.problem);
    std::string why;
    if (!isShown(*found.object, &why)) return fail(c, "expected " + t.path + " shown, found it hidden (" + why + ")");
    std::string problem;
    if (!screenPointOf(*found.object, out, problem)) return fail(c, "expected " + t.path + " on the screen, found that " + problem);
    return true;
}

// A missing object makes even Hidden false and sets missing, leaving the caller to decide what
// absence means. The text in found is meaningful only when the check does not hold.
bool ScriptPlayer::holds(const Command& c, std::string& found, bool& missing) {
    missing = false;
    if (c.check == Check::Scene) {
        const std::string& name = Engine::get().scenes().active().name();
        found = "scene " + name;
        return name == c.text;
    }
    const Lookup look = findPath(c.target.path);
    if (!look.object) {
        missing = true;
        found = "none: " + look.problem;
        return false;
    }
    std::string why;
    const bool shown = isShown(*look.object, &why);
    switch (c.check) {
        case Check::Shown:
            found = "hidden (" + why + ")";
            return shown;
        case Check::Hidden:
            found = "shown";
            return !shown;
        case Check::Text: {
            std::string text;
            if (!shownText(*look.object, text)) {
                found = "no text on " + c.target.path;
                return false;
            }
            found = quoteWord(text, true);
            return text == c.text;
        }
        case Check::Scene: break;
    }
    return false;
}

FrameSteps ScriptPlayer::play() {
    for (current_ = 0; current_ < script_.commands.size(); ++current_) {
        for (FrameSteps s = perform(script_.commands[current_]); s.next();) co_yield 0;
        if (state_ != State::Running) co_return;
    }
}

FrameSteps ScriptPlayer::perform(const Command& c) {
    Vec2 a, b;
    switch (c.verb) {
        case Verb::Tap:
            if (!resolve(c, c.target, a)) co_return;
            pointer_ = a;
            input_->pointerMove(a);
            input_->pointerDown(a);
            // With frames at 1 the press goes out in one poll, the release in the next, and the
            // following command starts in the third.
            for (int i = 0; i < c.frames; ++i) co_yield 0;
            input_->pointerUp(pointer_);
            co_yield 0;
            break;
        case Verb::DoubleTap:
            if (!resolve(c, c.target, a)) co_return;
            pointer_ = a;
            input_->pointerMove(a);
            for (int tap = 0; tap < 2; ++tap) {
                input_->pointerDown(a);
                co_yield 0;
                input_->pointerUp(a);
                co_yield 0;
            }
            break;
        case Verb::Drag:
            // Both ends are resolved before the press, so an end that cannot be found fails the
            // command without leaving the pointer down.
            if (!resolve(c, c.target, a) || !resolve(c, c.to, b)) co_return;
            pointer_ = a;
            input_->pointerMove(a);
            input_->pointerDown(a);
            co_yield 0;
            for (int i = 1; i <= c.frames; ++i) {
                // Over 4 frames from x 0 to x 100 the pointer moves to 25, 50, 75 and 100; the
                // release follows one frame later.
                const float t = static_cast<float>(i) / static_cast<float>(c.frames);
                pointer_ = a + (b - a) * t;
                input_->pointerMove(pointer_);
                co_yield 0;
            }
            input_->pointerUp(pointer_);
            co_yield 0;
            break;
        case Verb::Press:
        case Verb::Move:
        case Verb::Release:
            // Without a target the last pointer position is used again. Nothing here yields, so
            // the next command runs in the same frame.
            if (c.hasTarget) {
                if (!resolve(c, c.target, a)) co_return;
                pointer_ = a;
            }
            if (c.verb == Verb::Press) input_->pointerDown(pointer_);
            else if (c.verb == Verb::Move) input_->pointerMove(pointer_);
            else input_->pointerUp(pointer_);
            break;
        case Verb::Wheel:
            if (c.hasTarget) {
                pointer_ = toScreen(c.target.point);
                input_->pointerMove(pointer_);
            }
            input_->wheel(c.steps);
            co_yield 0;
            break;
        case Verb::Key:
            // keyCharacter gives 0 for back and escape too, so they are caught first; other names
            // with 0, such as f11, go to the window.
            if (c.text == "back" || c.text == "escape") input_->backKey();
            else if (const char key = keyCharacter(c.text)) input_->key(key);
            else if (windowKeys_) windowKeys_(c.text);
            else Log::warning(script_.file + ":" + std::to_string(c.line) + ": key " + c.text + " does nothing without a window");
            co_yield 0;
            break;
        case Verb::Wait:
            for (int i = framesFor(c.seconds); i > 0; --i) co_yield 0;
            break;
        case Verb::Frames:
            for (int i = c.frames; i > 0; --i) co_yield 0;
            break;
        case Verb::Expect: {
            std::string found;
            bool missing = false;
            if (holds(c, found, missing)) break;
            if (missing) fail(c, "expected an object at " + c.target.path + ", found " + found);
            else if (c.check == Check::Text) fail(c, "expected " + quoteWord(c.text, true) + ", found " + found);
            else if (c.check == Check::Scene) fail(c, "expected scene " + c.text + ", found " + found);
            else fail(c, std::string("expected ") + (c.check == Check::Shown ? "shown" : "hidden") + ", found " + found);
            break;
        }
        case Verb::Await: {
            const int limit = framesFor(c.timeout);
            bool seen = false;
            // The test comes before the wait: a condition that already holds costs no frame, and a
            // limit of 25 frames allows 26 tests.
            for (int waited = 0;; ++waited) {
                std::string found;
                bool missing = false;
                if (holds(c, found, missing)) break;
                // Until the object has been found once, its absence does not count as hidden, so a
                // mistyped path runs into the timeout instead of passing.
                seen = seen || !missing;
                // An object that was there and then went away is hidden.
                if (missing && seen && c.check == Check::Hidden) break;
                if (waited >= limit) {
                    const std::string what = c.check == Check::Scene ? "scene " + c.text
                                             : c.check == Check::Shown ? "shown" : "hidden";
                    fail(c, "expected " + what + " within " + seconds(c.timeout) + ", found " + found);
                    co_return;
                }
                co_yield 0;
            }
            break;
        }
        case Verb::Every:
            for (FrameSteps s = performEvery(c); s.next();) co_yield 0;
            break;
        case Verb::Screenshot:
            if (!screenshot_) {
                Log::warning(script_.file + ":" + std::to_string(c.line) + ": screenshot " + c.text +
                             " needs a window; nothing written");
                break;
            }
            shotWanted_ = c.text;
            co_yield 0;  // drawn and written at the end of this frame
            if (shotFailed_) fail(c, "expected the picture written to " + c.text + ", found it could not be written");
            break;
    }
}

// The timeout is looked at only between rounds: with an interval of 10 frames, a limit of 25 and a
// shorter command, rounds start at 0, 10 and 20, and the failure comes at 30 after 3 repeats.
FrameSteps ScriptPlayer::performEvery(const Command& c) {
    // At least one frame, because a command such as press yields none, and a round without a yield
    // would loop forever inside one poll.
    const int interval = std::max(1, framesFor(c.seconds));
    const int limit = framesFor(c.timeout);
    int waited = 0, repeats = 0;
    bool seen = false;
    for (;;) {
        std::string found;
        bool missing = false;
        if (holds(c, found, missing)) co_return;
        seen = seen || !missing;
        if (missing && seen && c.check == Check::Hidden) co_return;
        if (waited >= limit) {
            fail(c, std::string("expected ") + (c.check == Check::Shown ? "shown" : "hidden") + " within " +
                        seconds(c.timeout) + ", found " + found + " after " + std::to_string(repeats) +
                        (repeats == 1 ? " repeat" : " repeats"));
            co_return;
        }
        // The command, then the rest of the interval; the condition is tested every frame.
        int spent = 0;
        ++repeats;
        // The command runs to its end without testing the condition. Its frames count towards the
        // interval: a tap held for one frame takes 2, leaving 8 of 10.
        for (FrameSteps s = perform(*c.then); s.next();) {
            ++spent;
            co_yield 0;
        }
        if (state_ != State::Running) co_return;
        waited += spent;
        for (; spent < interval; ++spent, ++waited) {
            if (holds(c, found, missing)) co_return;
            co_yield 0;
        }
    }
}

}  // namespace engine::script

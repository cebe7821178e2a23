// Weak handles to tweens, sequences of tweens, and the awaitable that lets a timed routine
// wait for a tween to finish.
//
// A handle is an index plus a generation, passed by value; all-zero means none. Once its
// tween has ended (completed and discarded, killed, or its target destroyed) the handle
// reads as not alive and every operation on it does nothing.
//
//   TweenHandle t = Tweens::moveLocal(arrow.transform(), {-320, 46, 0}, 3.0f)
//                       .setEase(Ease::Linear).setLoops(-1);
//   t.kill();                       // stops it where it is, no completion callback
//
//   Routine Plot::grow() {
//       co_await Tweens::scale(plant, Vec3::one(), 0.5f);   // resumes the frame after it ends
//   }
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {

// How a tween with several loops plays them: each from the start again, or every second
// loop backwards (there and back).
enum class LoopType : std::uint8_t { Restart, Yoyo };

struct WaitTween;

class TweenHandle {
public:
    constexpr TweenHandle() = default;
    constexpr TweenHandle(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

    // Options, each returning the handle so they chain. Set them when the tween is made:
    // a tween takes its first step in the frame after the one that made it.
    TweenHandle setEase(Ease ease) const;
    // Seconds before the tween starts; its start value is read when the delay is over.
    TweenHandle setDelay(float seconds) const;
    // How many times the tween plays (-1: endlessly; the completion callback never runs).
    TweenHandle setLoops(int count, LoopType type = LoopType::Restart) const;
    // Played in real time, so a time scale of 0 does not stop it.
    TweenHandle setUnscaled(bool unscaled = true) const;
    // With false the tween is kept after it completes, so it can be replayed by restart().
    TweenHandle setAutoKill(bool autoKill) const;
    // Starts from this value instead of the value the target has when the tween starts.
    TweenHandle from(float value) const;
    TweenHandle from(Vec2 value) const;
    TweenHandle from(Vec3 value) const;  // Euler angles in degrees for rotation tweens
    // Runs once when the tween starts (after its delay).
    TweenHandle onStart(std::function<void()> callback) const;
    // Runs once when the tween reaches its end (again after each restart); never for a
    // tween that is killed without completing or whose target is destroyed.
    TweenHandle onComplete(std::function<void()> callback) const;

    // Ends the tween. With `complete` it first jumps to its end value and runs its
    // completion callback.
    void kill(bool complete = false) const;
    // Jumps to the end value and runs the completion callback (then ends it, unless kept).
    void complete() const;
    void pause() const;
    void play() const;
    // Goes back to the start values and plays again from the start, delay included.
    void restart() const;
    // Goes back to the start values and pauses there.
    void rewind() const;

    // The tween exists (playing, paused, or completed and kept).
    bool alive() const;
    // Alive, not paused and not yet complete (a tween waiting out its delay is playing).
    bool isPlaying() const;
    bool isComplete() const;
    // Ended or complete: what a routine waiting for the tween waits for.
    bool done() const { return !alive() || isComplete(); }
    // Seconds played, delay included.
    float elapsed() const;
    // Seconds of one loop without the delay (for a sequence: the length of its timeline).
    float duration() const;

    explicit operator bool() const { return alive(); }
    std::uint32_t index() const { return index_; }
    std::uint32_t generation() const { return generation_; }
    bool operator==(const TweenHandle&) const = default;

    // `co_await tween;` inside a routine waits until it is done.
    WaitTween operator co_await() const;

private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// Tweens laid out on one timeline and played as one tween. A tween placed in a sequence
// belongs to it from then on: the sequence plays, loops, pauses and kills it, and its own
// loops must be finite. Build the sequence in the frame it was made.
//
//   Tweens::sequence(image)
//       .append(Tweens::to(image, getAlpha, setAlpha, 0.5f, 1.0f))
//       .append(Tweens::to(image, getAlpha, setAlpha, 1.0f, 1.0f))
//       .setLoops(-1);
class Sequence : public TweenHandle {
public:
    constexpr Sequence() = default;
    explicit constexpr Sequence(TweenHandle handle) : TweenHandle(handle) {}

    // Places the tween at the current end of the timeline.
    Sequence append(TweenHandle tween) const;
    // Places the tween at the start of the tween appended or inserted last.
    Sequence join(TweenHandle tween) const;
    // Places the tween at `seconds` on the timeline.
    Sequence insert(float seconds, TweenHandle tween) const;
    // Lengthens the timeline by an empty stretch.
    Sequence appendInterval(float seconds) const;
    // Runs the callback when the timeline reaches its current end / the given time.
    Sequence appendCallback(std::function<void()> callback) const;
    Sequence insertCallback(float seconds, std::function<void()> callback) const;
};

// Waits until a tween is done (ended, or complete when it is kept); tested once per frame
// like Until, so the routine resumes in the frame after the tween's last step.
struct WaitTween {
    TweenHandle tween;
    explicit WaitTween(TweenHandle t) : tween(t) {}
    bool await_ready() const noexcept { return tween.done(); }
    void await_suspend(Routine::CoHandle h) {
        detail::suspendOn(h, WaitKind::Until, 0, &WaitTween::test, this);
    }
    void await_resume() const noexcept {}
    static bool test(void* self) { return static_cast<WaitTween*>(self)->tween.done(); }
};

inline WaitTween TweenHandle::operator co_await() const { return WaitTween(*this); }

}  // namespace engine

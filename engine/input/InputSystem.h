// The engine's input service: collects pointer and back-key events from a back end and
// turns them, once per frame in the input phase, into the frame's PointerState.
//
// Back ends call the event functions (pointerDown/Move/Up, backKey, key, wheel) as events arrive; a
// press and a release inside one frame are both seen (down and up in the same frame).
//
//   auto& input = engine::InputSystem::get();      // creates it on the running engine
//   if (input.pointer().down) ...
#pragma once

#include <bitset>
#include <memory>

#include "engine/core/Math.h"
#include "engine/input/InputSource.h"
#include "engine/input/PointerState.h"

namespace engine {

// Sees every event the input service receives, in order, and each frame's latch (the
// recorder of play scripts).
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void pointerDown(Vec2 position) = 0;
    virtual void pointerMove(Vec2 position) = 0;
    virtual void pointerUp(Vec2 position) = 0;
    virtual void backKey() = 0;
    virtual void key(char /*key*/) {}
    virtual void wheel(float steps) = 0;
    // The events so far belong to the frame whose input phase runs now.
    virtual void latched() = 0;
};

class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The input service of the running engine, created (and hooked into the input phase)
    // on first use.
    static InputSystem& get();

    // The state latched at the start of this frame.
    const PointerState& pointer() const { return state_; }

    // Events from a back end, in screen pixels (origin bottom-left, y up).
    void pointerDown(Vec2 position);
    void pointerMove(Vec2 position);
    void pointerUp(Vec2 position);
    // A touch that the system took away (counts as lifted).
    void pointerCancel() { pointerUp(pending_.position); }
    void backKey();
    // A key of the keyboard by its character: 'a' to 'z', '0' to '9', '\r' (Enter), ' '
    // (Space); others are ignored.
    void key(char key);
    // Mouse wheel turned by `steps` notches (positive: away from the player).
    void wheel(float steps);
    // A second finger came down or lifted: a pinch starts or ends.
    void setPinching(bool pinching);
    // The two fingers' distance changed by `ratio` (new over old) around `centre`; several
    // changes in one frame multiply.
    void pinch(float ratio, Vec2 centre);
    // Mouse or touch; a touch is only present while a finger is down.
    void setKind(PointerKind kind);
    // The touch's own time step for the next frame's movement (touch screens).
    void setTouchDeltaTime(float seconds) { pendingTouchDt_ = seconds; }

    // Optional polled back end, called at the start of every input phase.
    void setSource(std::unique_ptr<InputSource> source) { source_ = std::move(source); }
    InputSource* source() const { return source_.get(); }
    // Optional observer of every event (null: none); the caller keeps it alive.
    void setObserver(InputObserver* observer) { observer_ = observer; }

    // Turns the events received since the last frame into this frame's state. Run by the
    // engine's input phase; tests without a running frame loop may call it directly.
    void latch();

private:
    PointerState state_;
    struct Pending {
        Vec2 position;
        bool isDown = false;      // pointer down after the events so far
        bool wentDown = false;    // a press arrived since the last latch
        bool wentUp = false;      // a release arrived since the last latch
    } pending_;
    Vec2 lastPosition_;
    bool pendingBack_ = false;
    std::bitset<128> pendingKeys_;
    float pendingWheel_ = 0;
    bool pinching_ = false;
    float pendingPinch_ = 1;
    Vec2 pinchCentre_;
    float pendingTouchDt_ = 0;
    PointerKind kind_ = PointerKind::Mouse;
    std::unique_ptr<InputSource> source_;
    InputObserver* observer_ = nullptr;
    int hook_ = 0;
};

}  // namespace engine

// Taps on colliders: a press and a release of the pointer on the same collider, neither
// of them over the user interface, is a tap. Components that implement PointerTapReceiver
// on the collider's object are told of the press, the release and the tap (the cauldron
// and the anvil open their panels this way).
//
// Each frame's input phase reads the latched pointer of the InputSystem (after the
// interface has taken its share) and reports presses and releases through
// pointerDown/pointerUp, which cast the main camera's ray through the screen point. The
// hook is installed when the first collider is enabled (registerEngineComponents connects
// colliders to it); other back ends may call the two functions directly.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;

class PointerTapReceiver {
public:
    virtual ~PointerTapReceiver() = default;
    // The pointer went down on this object's collider.
    virtual void onPointerDown() {}
    // The pointer was released after going down on this object's collider (over it or not).
    virtual void onPointerUp() {}
    // The pointer went down and came up on this object's collider.
    virtual void onPointerTap() {}
};

class PointerTaps {
public:
    static void pointerDown(Vec2 screenPoint, bool overUI);
    static void pointerUp(Vec2 screenPoint, bool overUI);
    // The collider the current press began on, if any.
    static Collider* pressed();
    static void reset();
    // Hooks the taps into the running engine's input phase (once per engine).
    static void installInputHook();

private:
    enum class Event { Down, Up, Tap };
    static void notify(GameObject& object, Event event);
};

}  // namespace engine

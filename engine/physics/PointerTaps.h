// Taps on colliders: a press and a release of the pointer on the same collider, neither
// of them over the user interface, is a tap. Components that implement PointerTapReceiver
// on the collider's object are told of the press, the release and the tap (the cauldron
// and the anvil open their panels this way).
//
// The input layer reports the pointer through pointerDown/pointerUp once per press and
// release; they cast the main camera's ray through the screen point.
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

private:
    enum class Event { Down, Up, Tap };
    static void notify(GameObject& object, Event event);
};

}  // namespace engine

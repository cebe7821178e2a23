// The one pointer the game reads each frame: the first touch on a touch screen, or the
// primary mouse button on the desktop, plus the device back key (escape on the desktop) and
// the keyboard's keys pressed in the frame.
// Positions are screen pixels with the origin at the bottom-left corner and y upwards.
#pragma once

#include <bitset>

#include "engine/core/Math.h"

namespace engine {

enum class PointerKind { Mouse, Touch };

struct PointerState {
    PointerKind kind = PointerKind::Mouse;
    // A touch exists (touch screens); always true for a mouse.
    bool present = true;
    // The pointer went down in this frame.
    bool down = false;
    // The pointer is down now (it may also have gone down this frame).
    bool held = false;
    // The pointer was lifted (or the touch cancelled) in this frame.
    bool up = false;
    // Where the pointer is now; with a mouse also while no button is held.
    Vec2 position;
    // Movement since the previous frame, in pixels.
    Vec2 delta;
    // The touch's own time step for `delta` in seconds (0 when unknown or for a mouse).
    float touchDeltaTime = 0;
    // The back key was pressed in this frame.
    bool backPressed = false;
    // Keys of the keyboard pressed in this frame, by their character: 'a' to 'z', '0' to '9',
    // '\r' (Enter) and ' ' (Space).
    std::bitset<128> keys;
    bool keyPressed(char key) const { return static_cast<unsigned char>(key) < keys.size() && keys.test(static_cast<unsigned char>(key)); }
    // Mouse-wheel steps in this frame; positive is a turn away from the player.
    float wheel = 0;
    // Two fingers are on the screen (a pinch is under way).
    bool pinching = false;
    // How much the two fingers moved apart in this frame: their distance now over their
    // distance in the previous frame (1 when they did not move or no pinch runs).
    float pinch = 1;
    // The point halfway between the two fingers.
    Vec2 pinchCentre;
};

}  // namespace engine

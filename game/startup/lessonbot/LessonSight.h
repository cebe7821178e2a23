// What the lesson bot sees of the screen, as a player sees it (docs/LESSON.md): whether the
// lesson's flat arrow is shown and where its tip is, whether its 3D arrow is shown and where
// the point it shows lies on the screen, the lesson window's text and whether its OK can be
// used, and what a tap at a point of the screen would reach. Screen points are pixels from
// the bottom-left corner. Nothing here reads the lesson's own state.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace game::lessonbot {

struct Sight {
    std::string scene;
    bool arrow = false;
    engine::Vec2 tip;          // the flat arrow's tip
    bool worldArrow = false;
    engine::Vec2 worldPoint;   // the 3D arrow's point on the screen
    engine::Vec3 worldPosition;
    bool window = false;       // the lesson's window, with its text
    std::string text;
    bool okUsable = false;     // the window's OK, shown, usable and not covered
    engine::Vec2 ok;
};

// The screen now.
Sight Look();

// Where the flat arrow's tip is now; false when it is not shown.
bool ArrowTip(engine::Vec2& tip);

// What a tap at a screen point would reach: the topmost interface element that takes touches
// there and the control it belongs to, or nothing of the interface (the world behind).
struct Target {
    bool overInterface = false;
    bool control = false;  // a button or a toggle
    bool usable = false;   // a tap would do something: a usable control, an element that listens to the pointer, the world
    std::string what;      // its scene path, or "the world"
};
Target Under(engine::Vec2 screen);

// Whether the control at a scene path is shown and usable, with nothing over its centre, and
// that centre on the screen.
bool UsableControl(const char* path, engine::Vec2& centre);
bool Shown(const char* path);

}  // namespace game::lessonbot

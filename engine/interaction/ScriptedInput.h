// Pointer input played by a script (tests, demos): press, hold, move and release at a
// screen point or at the centre of a named interface element, press the back key or a key
// of the keyboard, turn the mouse wheel and pinch with two fingers.
// Events go to the InputSystem and are seen by the next frame; the helpers that take
// frames step the engine themselves.
//
//   engine::ScriptedInput input;
//   input.tap("CanvasInterface/PanelMain/World");      // press, one frame, release, one frame
//   input.drag({600, 300}, {400, 300}, 10);            // a drag over ten frames
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/InputSystem.h"

namespace engine {

class ScriptedInput {
public:
    ScriptedInput();
    explicit ScriptedInput(InputSystem& input) : input_(&input) {}

    // Plays the pointer as a finger (touch) instead of a mouse.
    void useTouch(bool touch);

    void press(Vec2 screen);
    // At the centre of the interface element at a path, or where a scene object shows on
    // the screen (paths as play scripts take them: "#N" children, "//Name" anywhere); false
    // (nothing pressed, an error logged) when the path names nothing.
    bool press(std::string_view elementPath);
    void moveTo(Vec2 screen);
    void release();
    void back() { input_->backKey(); }

    // Steps `frames` frames with the pointer as it is.
    void hold(int frames);
    // Press, step `holdFrames` frames, release, step one frame.
    void tap(Vec2 screen, int holdFrames = 1);
    bool tap(std::string_view elementPath, int holdFrames = 1);
    // Press at `from`, move to `to` in `steps` frames, release, step one frame.
    void drag(Vec2 from, Vec2 to, int steps);
    // Presses the back key and steps one frame.
    void pressBack();
    // Presses a keyboard key (its character, as InputSystem::key takes it) and steps one frame.
    void pressKey(char key);
    // Turns the mouse wheel by `steps` (positive away from the player) with the pointer at
    // `at`, and steps one frame.
    void wheel(float steps, Vec2 at);
    // Two fingers around `centre` move from `fromDistance` to `toDistance` pixels apart
    // over `frames` frames, then lift; steps one frame more.
    void pinch(Vec2 centre, float fromDistance, float toDistance, int frames);

    Vec2 position() const { return position_; }

private:
    InputSystem* input_;
    Vec2 position_;
};

}  // namespace engine

/*
 * Turns scripted gestures into InputSystem events, stepping the engine between them so that frames
 * run while the gesture is in progress. Presses by path are first resolved to a screen point and
 * then take the same route as presses by point. The last point pressed or moved to is kept in
 * position_, which is where a later release happens. Press, moveTo and release step no frames
 * themselves, so a caller combining them must call hold in between.
 */
#include "engine/interaction/ScriptedInput.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/interaction/ScenePaths.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ScriptedInput::ScriptedInput() : input_(&InputSystem::get()) { ui::UiSystem::get(); }

void ScriptedInput::useTouch(bool touch) { input_->setKind(touch ? PointerKind::Touch : PointerKind::Mouse); }

void ScriptedInput::press(Vec2 screen) {
    position_ = screen;
    input_->pointerMove(screen);
    input_->pointerDown(screen);
}

bool ScriptedInput::press(std::string_view elementPath) {
    const script::Lookup found = script::findPath(elementPath);
    if (!found.object) {
        Log::error("Scripted input: nothing at " + std::string(elementPath) + ": " + found.problem);
        return false;
    }
    Vec2 at;
    std::string problem;
    if (auto* rect = found.object->getComponent<ui::RectTransform>()) {
        // Layout runs before the centre is read, so interface changes made since the last frame
        // count.
        ui::UiSystem::get().layout();
        at = rect->screenCentre();
    } else if (!script::screenPointOf(*found.object, at, problem)) {
        Log::error("Scripted input: " + std::string(elementPath) + " cannot be pressed: " + problem);
        return false;
    }
    press(at);
    return true;
}

void ScriptedInput::moveTo(Vec2 screen) {
    position_ = screen;
    input_->pointerMove(screen);
}

void ScriptedInput::release() { input_->pointerUp(position_); }

void ScriptedInput::hold(int frames) { Engine::get().frames(frames); }

void ScriptedInput::tap(Vec2 screen, int holdFrames) {
    press(screen);
    hold(holdFrames);
    release();
    hold(1);
}

bool ScriptedInput::tap(std::string_view elementPath, int holdFrames) {
    // A failed press returns before any frame is stepped or a release is sent.
    if (!press(elementPath)) return false;
    hold(holdFrames);
    release();
    hold(1);
    return true;
}

void ScriptedInput::drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    hold(1);
    // With no steps the loop would be skipped and the pointer released at the starting point.
    if (steps < 1) steps = 1;
    for (int i = 1; i <= steps; ++i) {
        // Four steps give t = 0.25, 0.5, 0.75 and 1, so the last move reaches the target before
        // the release.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        moveTo(from + (to - from) * t);
        hold(1);
    }
    release();
    hold(1);
}

void ScriptedInput::pressBack() {
    back();
    hold(1);
}

void ScriptedInput::pressKey(char key) {
    input_->key(key);
    hold(1);
}

void ScriptedInput::wheel(float steps, Vec2 at) {
    moveTo(at);
    input_->wheel(steps);
    hold(1);
}

void ScriptedInput::pinch(Vec2 centre, float fromDistance, float toDistance, int frames) {
    if (frames < 1) frames = 1;
    input_->setPinching(true);
    hold(1);
    float distance = fromDistance;
    for (int i = 1; i <= frames; ++i) {
        const float next = fromDistance + (toDistance - fromDistance) * static_cast<float>(i) / static_cast<float>(frames);
        // The factor is relative to the previous frame: 100 to 200 over two frames sends 1.5, then
        // about 1.33, which multiply to 2. fromDistance is the first divisor, so it must not be
        // zero.
        input_->pinch(next / distance, centre);
        distance = next;
        hold(1);
    }
    input_->setPinching(false);
    hold(1);
}

}  // namespace engine

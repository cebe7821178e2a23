/*
 * Answers questions about the pointer by reading the engine's current state on each call and
 * storing nothing. Touch and mouse differ in two places: when a press counts as held, and how
 * movement is scaled.
 */
#include "game/services/GameInput.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

namespace game {
namespace {
const engine::PointerState& pointer() { return engine::InputSystem::get().pointer(); }
bool touch() { return pointer().kind == engine::PointerKind::Touch; }
}  // namespace

bool GameInput::InputDown() { return pointer().down; }

bool GameInput::InputIsDown() {
    const engine::PointerState& p = pointer();
    // A touch's first frame counts as down but not yet as held.
    if (touch()) return p.held && !p.down;
    return p.held;
}

bool GameInput::InputUp() { return pointer().up; }

engine::Vec2 GameInput::InputPosition() { return pointer().position; }

bool GameInput::IsOverUI() { return engine::ui::UiSystem::get().isPointerOverUI(); }

engine::Vec3 GameInput::DeltaPosition() {
    const engine::PointerState& p = pointer();
    float scale = 1;
    if (touch()) {
        // With a 0.016 s frame and a 0.008 s touch step the movement is doubled. A zero step gives
        // ratio 0, which leaves the scale at 1.
        const float ratio = p.touchDeltaTime != 0 ? engine::Time::deltaTime() / p.touchDeltaTime : 0.0f;
        if (ratio != 0 && std::isfinite(ratio)) scale = ratio;
    }
    return {p.delta.x * scale, 0, p.delta.y * scale};
}

const std::vector<engine::ui::UiRaycastHit>& GameInput::GetUIRaycastResult() {
    return engine::ui::UiSystem::get().raycast(InputPosition());
}

}  // namespace game

// The game's one finger: the first touch on a touch screen, the primary mouse button
// elsewhere. Queries of the current frame's pointer state (engine::InputSystem) and of the
// interface under it.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class GameInput {
public:
    // The finger went down in this frame.
    static bool InputDown();
    // The finger is held: a touch after the frame it began in; a mouse button while held.
    static bool InputIsDown();
    // The finger was lifted (or the touch cancelled) in this frame.
    static bool InputUp();
    // Screen position (pixels, origin bottom-left) of the touch, or of the mouse.
    static engine::Vec2 InputPosition();
    // The pointer is over an interface element (a touch screen without a touch: false).
    static bool IsOverUI();
    // The finger's movement this frame on the ground plane (x, 0, y), in pixels; a touch's
    // movement is scaled by frame duration / the touch's own time step (1 when that ratio
    // is 0 or not finite).
    static engine::Vec3 DeltaPosition();
    // Every interface element under InputPosition(), topmost first.
    static const std::vector<engine::ui::UiRaycastHit>& GetUIRaycastResult();
};

}  // namespace game

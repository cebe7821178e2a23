// Interface elements that hang over a point of the 3-D scene (creature bars, floating
// numbers): their anchors are put at the point's place in the main camera's view, so the
// element's own anchored position becomes an offset from that point on the screen.
#pragma once

#include "engine/core/Math.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

// False (nothing moved) when there is no main camera.
bool anchorOverWorldPoint(engine::ui::RectTransform& element, engine::Vec3 world);

}  // namespace game

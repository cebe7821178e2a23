/*
 * Projects the world point through the main camera and collapses both anchors of the element onto
 * the result, dropping its depth.
 */
#include "game/combat/WorldAnchor.h"

#include "engine/scene/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

bool anchorOverWorldPoint(engine::ui::RectTransform& element, engine::Vec3 world) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    const engine::Vec3 v = cam->worldToViewportPoint(world);
    element.setAnchors({v.x, v.y}, {v.x, v.y});
    return true;
}

}  // namespace game

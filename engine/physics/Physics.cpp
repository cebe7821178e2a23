/*
 * Finds the nearest collider hit by testing each enabled one whose layer is in the mask. Screen
 * picking turns the point into a camera ray and goes through the same raycast.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"

namespace engine {

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.get();
    return c ? &c->gameObject() : nullptr;
}

std::optional<RaycastHit> Physics::raycast(const Ray& rayIn, float maxDistance, std::uint32_t layerMask) {
    Ray ray{rayIn.origin, rayIn.direction.normalized()};
    // A normalised direction has squared length 1, so a smaller value means the input had no
    // usable direction.
    if (ray.direction.sqrLength() < 0.5f) return std::nullopt;
    std::optional<RaycastHit> best;
    float limit = maxDistance;
    for (Collider* c : Collider::enabledColliders()) {
        if (!(layerMask & (1u << static_cast<unsigned>(c->layer)))) continue;
        auto h = c->intersect(ray, limit);
        if (!h) continue;
        // Shrinking the limit makes later colliders report only hits at least as near, so the last
        // hit accepted is the nearest.
        limit = h->distance;
        best = RaycastHit{Handle<Collider>(c), ray.at(h->distance), h->normal, h->distance};
    }
    return best;
}

std::optional<Ray> Physics::screenRay(Vec2 screenPoint) {
    const Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    return cam->screenPointToRay(screenPoint);
}

std::optional<RaycastHit> Physics::raycastFromScreen(Vec2 screenPoint, float maxDistance, std::uint32_t layerMask) {
    auto ray = screenRay(screenPoint);
    if (!ray) return std::nullopt;
    return raycast(*ray, maxDistance, layerMask);
}

}  // namespace engine

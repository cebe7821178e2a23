// Ray casts against the enabled colliders of the loaded scenes: the nearest hit along a
// ray, or along the main camera's ray through a screen point (picking by touch or mouse).
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    // The object of the collider that was hit (null once it has been destroyed).
    GameObject* gameObject() const;
};

class Physics {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider along the ray (direction need not be normalised) whose layer is
    // in `layerMask`, within maxDistance; nothing when no collider is hit.
    static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kInfinity,
                                             std::uint32_t layerMask = kAllLayers);

    // The main camera's ray through a screen point (pixels, origin bottom-left); nothing
    // when there is no main camera.
    static std::optional<Ray> screenRay(Vec2 screenPoint);
    // The nearest hit along that ray.
    static std::optional<RaycastHit> raycastFromScreen(Vec2 screenPoint, float maxDistance = kInfinity,
                                                       std::uint32_t layerMask = kAllLayers);
};

}  // namespace engine

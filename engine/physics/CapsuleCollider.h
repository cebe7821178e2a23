// A capsule around `center`: total `height` (caps included) along one local axis
// (`direction`: 0 = x, 1 = y, 2 = z) and `radius`. The height follows the scale of that
// axis, the radius the larger scale of the other two.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    void load(const Json& props) override;
    std::optional<ColliderHit> intersect(const Ray& ray, float maxDistance) const override;
};

}  // namespace engine

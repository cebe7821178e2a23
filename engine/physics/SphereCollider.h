// A sphere of `radius` around `center`; the radius grows with the largest axis of the
// object's scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    void load(const Json& props) override;
    std::optional<ColliderHit> intersect(const Ray& ray, float maxDistance) const override;
};

// First entry of a ray into a world sphere; shared with the capsule's end caps.
std::optional<ColliderHit> intersectSphere(const Ray& ray, Vec3 centre, float radius, float maxDistance);

}  // namespace engine

// An oriented box: `size` along the object's local axes around `center`.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec3 size = Vec3::one();

    void load(const Json& props) override;
    std::optional<ColliderHit> intersect(const Ray& ray, float maxDistance) const override;
};

}  // namespace engine

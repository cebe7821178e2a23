// Colliders: shapes attached to scene objects that ray casts can hit. A collider takes
// part while its component is enabled and its object active. Centre and sizes are in the
// object's local space, so the transform's position, rotation and scale all apply.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Where a ray met a collider, in world space.
struct ColliderHit {
    float distance = 0;  // along the ray, from its origin
    Vec3 normal;         // unit length, facing the ray
};

class Collider : public Component {
public:
    Vec3 center;    // local space
    int layer = 0;  // 0..31, tested against a ray cast's layer mask

    void load(const Json& props) override;

    // The first hit of `ray` (unit direction) with this shape within maxDistance, or
    // nothing. Rays that start inside the shape do not hit it.
    virtual std::optional<ColliderHit> intersect(const Ray& ray, float maxDistance) const = 0;

    // Colliders that are enabled and active, in the order they became so.
    static const std::vector<Collider*>& enabledColliders();
    // Called whenever a collider is enabled; the pointer-tap module above physics installs
    // its input hook through it (engine/EngineSetup.cpp), so colliders never include it.
    static void setEnableHook(void (*hook)());

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine

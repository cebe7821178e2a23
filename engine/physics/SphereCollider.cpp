/*
 * Finds ray hits on a sphere that follows its object: intersect turns the centre and radius into
 * world values, and intersectSphere solves the hit there.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void SphereCollider::load(const Json& props) {
    Collider::load(props);
    readField(props, "radius", radius);
}

// The quadratic is solved without a leading factor, so ray.direction must have unit length. From 5
// units away, straight at radius 1: b = -5, c = 24, disc = 1, t = 4.
std::optional<ColliderHit> intersectSphere(const Ray& ray, Vec3 centre, float radius, float maxDistance) {
    const Vec3 m = ray.origin - centre;
    const float c = m.sqrLength() - radius * radius;
    if (c <= 0) return std::nullopt;  // starts inside
    const float b = dot(m, ray.direction);
    if (b > 0) return std::nullopt;  // pointing away
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return std::nullopt;
    return ColliderHit{t, (ray.at(t) - centre).normalized()};
}

std::optional<ColliderHit> SphereCollider::intersect(const Ray& ray, float maxDistance) const {
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    const float k = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return intersectSphere(ray, t.transformPoint(center), std::fabs(radius) * k, maxDistance);
}

}  // namespace engine

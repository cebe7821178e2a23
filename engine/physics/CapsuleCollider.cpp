/*
 * Intersects a ray with a capsule treated as a world-space segment from a to b, thickened by r.
 * The object's scale, rotation and position are applied first; then the side and a sphere at each
 * end are tested, and the nearest hit wins. The ray direction must be unit length for distances to
 * be right, as Physics::raycast ensures.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void CapsuleCollider::load(const Json& props) {
    Collider::load(props);
    readField(props, "radius", radius);
    readField(props, "height", height);
    readField(props, "direction", direction);
    // intersect indexes the scale array with direction, so it must stay within 0 to 2.
    direction = std::clamp(direction, 0, 2);
}

std::optional<ColliderHit> CapsuleCollider::intersect(const Ray& ray, float maxDistance) const {
    const Transform& tr = transform();
    const Vec3 s = tr.lossyScale();
    const float sa[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    const Vec3 localAxis = direction == 0 ? Vec3::right() : direction == 1 ? Vec3::up() : Vec3::forward();
    const float r = std::fabs(radius) * std::max(sa[(direction + 1) % 3], sa[(direction + 2) % 3]);
    // Half the segment between the cap centres. Height 2 and radius 0.5 give 0.5; a height below
    // twice the radius gives 0, leaving a sphere.
    const float half = std::max(0.0f, std::fabs(height) * sa[direction] * 0.5f - r);
    const Vec3 c = tr.transformPoint(center);
    const Vec3 axis = (tr.rotation() * localAxis).normalized();
    const Vec3 a = c - axis * half, b = c + axis * half;

    // Starting inside: distance from the origin to the segment below the radius.
    const float along = std::clamp(dot(ray.origin - a, axis), 0.0f, 2 * half);
    if ((ray.origin - (a + axis * along)).sqrLength() <= r * r) return std::nullopt;

    std::optional<ColliderHit> best;
    auto keep = [&](std::optional<ColliderHit> h) {
        if (h && (!best || h->distance < best->distance)) best = h;
    };
    // The side: the infinite cylinder, kept where the hit lies between the caps.
    const Vec3 m = ray.origin - a;
    const Vec3 dPerp = ray.direction - axis * dot(ray.direction, axis);
    const Vec3 mPerp = m - axis * dot(m, axis);
    const float qa = dPerp.sqrLength();
    // A ray parallel to the axis cannot cross the side, so only the caps can be hit.
    if (qa > 1e-12f) {
        const float qb = dot(mPerp, dPerp);
        const float qc = mPerp.sqrLength() - r * r;
        const float disc = qb * qb - qa * qc;
        if (disc >= 0) {
            // Only the entry root matters, since the origin is outside. From 3 units away,
            // straight at r = 0.5: qb = -3, qc = 8.75, disc = 0.25, t = 2.5.
            const float t = (-qb - std::sqrt(disc)) / qa;
            if (t >= 0 && t <= maxDistance) {
                const Vec3 p = ray.at(t);
                const float h = dot(p - a, axis);
                if (h >= 0 && h <= 2 * half) keep(ColliderHit{t, (p - (a + axis * h)).normalized()});
            }
        }
    }
    keep(intersectSphere(ray, a, r, maxDistance));
    keep(intersectSphere(ray, b, r, maxDistance));
    return best;
}

}  // namespace engine

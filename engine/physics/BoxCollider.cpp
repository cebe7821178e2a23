#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {

void BoxCollider::load(const Json& props) {
    Collider::load(props);
    readField(props, "size", size);
}

// The ray is carried into the box's local space, where the box is axis-aligned. The map is
// affine, so a ray parameter means the same world distance on both sides.
std::optional<ColliderHit> BoxCollider::intersect(const Ray& ray, float maxDistance) const {
    const Mat4 toLocal = transform().worldToLocal();
    const Vec3 o = toLocal.transformPoint(ray.origin);
    const Vec3 d = toLocal.transformVector(ray.direction);
    const float lo[3] = {center.x - std::fabs(size.x) * 0.5f, center.y - std::fabs(size.y) * 0.5f,
                         center.z - std::fabs(size.z) * 0.5f};
    const float hi[3] = {center.x + std::fabs(size.x) * 0.5f, center.y + std::fabs(size.y) * 0.5f,
                         center.z + std::fabs(size.z) * 0.5f};
    const float oa[3] = {o.x, o.y, o.z};
    const float da[3] = {d.x, d.y, d.z};
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(da[i]) < 1e-12f) {
            if (oa[i] < lo[i] || oa[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t1 = (lo[i] - oa[i]) / da[i];
        float t2 = (hi[i] - oa[i]) / da[i];
        float s = -1;  // entering through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            sign = s;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    if (axis < 0 || tNear < 0 || tNear > maxDistance) return std::nullopt;
    // Normals go through the inverse transpose of the local-to-world map.
    Vec3 n;
    const float* row = &toLocal.m[0];
    // Column `axis` of toLocal's rows = row `axis` of its transpose.
    n = {row[0 * 4 + axis], row[1 * 4 + axis], row[2 * 4 + axis]};
    return ColliderHit{tNear, (n * sign).normalized()};
}

}  // namespace engine

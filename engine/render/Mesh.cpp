/*
 * Builds flat-shaded triangle lists and keeps their bounds up to date. Everything is added through
 * addTriangle(), which computes the normal, skips slivers and widens the bounds; quads and
 * appended meshes are broken down into calls to it. Adding or painting does not change the id, so
 * finish a mesh before it is first drawn.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {
namespace {
std::uint64_t nextMeshId() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}
Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

Mesh::Mesh() : id_(nextMeshId()) {}
// A copy can be changed on its own, so it must not share the id its source was uploaded under.
Mesh::Mesh(const Mesh& other) : id_(nextMeshId()), vertices_(other.vertices_), min_(other.min_), max_(other.max_) {}
Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        id_ = nextMeshId();
        vertices_ = other.vertices_;
        min_ = other.min_;
        max_ = other.max_;
    }
    return *this;
}

void Mesh::addTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    // The cross product is twice the triangle's area long, so the limit below skips areas under
    // about 5e-8.
    const Vec3 n = cross(b - a, c - a);
    if (n.sqrLength() < 1e-14f) return;
    const Vec3 normal = n.normalized();
    // Bounds start at the first corner; starting from zero would always include the origin.
    if (vertices_.empty()) min_ = max_ = a;
    for (Vec3 p : {a, b, c}) {
        vertices_.push_back({p, normal, color});
        min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y), std::min(min_.z, p.z)};
        max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y), std::max(max_.z, p.z)};
    }
}

void Mesh::addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    addTriangle(a, b, c, color);
    addTriangle(a, c, d, color);
}

void Mesh::append(const Mesh& other, const Mat4& transform, Color tint) {
    const auto& v = other.vertices_;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vec3 a = transform.transformPoint(v[i].position);
        const Vec3 b = transform.transformPoint(v[i + 1].position);
        const Vec3 c = transform.transformPoint(v[i + 2].position);
        const std::size_t before = vertices_.size();
        addTriangle(a, b, c, Color::white());
        // addTriangle() may have skipped a triangle that the transform flattened; then there are
        // no new vertices to colour.
        if (vertices_.size() == before) continue;
        for (std::size_t k = 0; k < 3; ++k) vertices_[before + k].color = multiply(v[i + k].color, tint);
    }
}

void Mesh::paintAbove(float fromY, Color color) {
    for (std::size_t i = 0; i + 2 < vertices_.size(); i += 3) {
        // Whole faces change colour so flat shading keeps crisp edges.
        const float low = std::min({vertices_[i].position.y, vertices_[i + 1].position.y, vertices_[i + 2].position.y});
        // On a block from y 0 to 1, fromY = 1 paints just the top, since the side faces reach down
        // to 0. The small margin absorbs rounding.
        if (low >= fromY - 1e-5f)
            for (std::size_t k = 0; k < 3; ++k) vertices_[i + k].color = color;
    }
}

}  // namespace engine

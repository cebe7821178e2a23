// Triangle meshes on the CPU side: flat-shaded (every triangle owns its three vertices and
// carries its face normal), with a colour per vertex. Meshes are plain data shared by
// every renderer that shows them; the drawing back end uploads each one once, keyed by id.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Color color;
};

class Mesh {
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    // Unique for the life of the process; a copy gets a new one.
    std::uint64_t id() const { return id_; }

    // Triangles are listed three vertices at a time. Seen from outside (the side the
    // normal points to), the corners a, b, c satisfy cross(b - a, c - a) == normal.
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    std::size_t triangleCount() const { return vertices_.size() / 3; }
    Vec3 boundsMin() const { return min_; }
    Vec3 boundsMax() const { return max_; }

    // Adds one triangle with its face normal; degenerate triangles are skipped.
    void addTriangle(Vec3 a, Vec3 b, Vec3 c, Color color = Color::white());
    // Adds a planar convex quad (a, b, c, d in order around it) as two triangles.
    void addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = Color::white());
    // Appends another mesh moved by `transform` (normals turned with it).
    void append(const Mesh& other, const Mat4& transform, Color tint = Color::white());

    // Colours every vertex whose height (y) is at least `fromY` with `color` (roof lines,
    // painted tops); a cheap way to give a single block two colours.
    void paintAbove(float fromY, Color color);

private:
    std::uint64_t id_;
    std::vector<MeshVertex> vertices_;
    Vec3 min_{}, max_{};
};

}  // namespace engine

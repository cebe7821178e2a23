// The low-poly building blocks the game's models are assembled from: boxes, cylinders,
// cones, spheres, planes and extruded outlines. Every shape is centred on its origin
// (unless moved by `offset`) and built flat-shaded.
//
// Shapes named in content (a MeshRenderer's "mesh" field):
//   "box"        size [x, y, z]                      (default 1 x 1 x 1)
//   "cylinder"   radius, height, segments, radiusTop (a frustum when radiusTop differs)
//   "cone"       radius, height, segments            (a cylinder with radiusTop 0)
//   "sphere"     radius, segments, rings
//   "plane"      size [x, z]                         (facing up)
//   "extrusion"  points [[x, y], ...] (a simple outline in the x-y plane), depth (along z)
// plus "offset" [x, y, z] for every shape. Missing numbers take the defaults.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace shapes {
Mesh box(Vec3 size);
Mesh cylinder(float radius, float height, int segments, float radiusTop);
Mesh cone(float radius, float height, int segments);
Mesh sphere(float radius, int segments, int rings);
Mesh plane(Vec2 size);
// An outline (counter-clockwise or clockwise; any simple polygon) extruded along z.
Mesh extrusion(const std::vector<Vec2>& outline, float depth);
}  // namespace shapes

class MeshLibrary {
public:
    // The shared mesh for a shape description: a shape name ("box") or an object
    // {"shape": "box", "size": [...]}; nullptr (logged) when the shape is unknown.
    // Equal descriptions share one mesh.
    static std::shared_ptr<const Mesh> get(const Json& description);
    static std::size_t cachedCount();
    static void clear();
};

}  // namespace engine

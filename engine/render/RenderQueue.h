// What one camera sees this frame, as plain lists the drawing back end walks: the opaque
// meshes, the blended ones (back to front) and the blob shadows, each already placed in
// the world and culled against the camera's view. Headless code and tests can build it
// too; it never touches a graphics API. The lists keep their storage between frames.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Mesh;

struct MeshDraw {
    const Mesh* mesh = nullptr;
    Mat4 model;
    Color color;
    float emission = 0;   // 1: unlit
    bool doubleSided = false;
    float depth = 0;      // distance along the camera's view, for sorting
};

struct ShadowDraw {
    Vec3 centre;          // on the ground
    Vec2 halfSize;        // x and z half extents
    float opacity = 0;
};

class RenderQueue {
public:
    // Refills the lists for `camera` with a viewport of the given aspect ratio.
    void build(const Camera& camera, float aspect);

    const Mat4& viewProjection() const { return viewProjection_; }
    std::span<const MeshDraw> opaque() const { return opaque_; }
    std::span<const MeshDraw> transparent() const { return transparent_; }
    std::span<const ShadowDraw> shadows() const { return shadows_; }
    std::size_t culledCount() const { return culled_; }

    // Whether a box (local bounds under `model`) touches the view volume of `viewProj`.
    static bool visible(const Mat4& viewProj, const Mat4& model, Vec3 boundsMin, Vec3 boundsMax);

private:
    Mat4 viewProjection_;
    std::vector<MeshDraw> opaque_;
    std::vector<MeshDraw> transparent_;
    std::vector<ShadowDraw> shadows_;
    std::size_t culled_ = 0;
};

}  // namespace engine

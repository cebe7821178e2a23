// What one camera sees this frame, as plain lists the drawing back end walks: the opaque
// meshes, the blended ones (back to front), the blob shadows and the particles (blended
// ones back to front, glowing ones in any order), each already placed in
// the world and culled against the camera's view. Headless code and tests can build it
// too; it never touches a graphics API. The lists keep their storage between frames.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Fingerprint.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class Mesh;
class ParticleSystem;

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

// One particle as a camera-facing square of side `size` centred on `position`.
struct SpriteDraw {
    Vec3 position;
    float size = 0;
    Color color;
    float depth = 0;      // distance along the camera's view, for sorting
};

class RenderQueue {
public:
    // Refills the lists for `camera` with a viewport of the given aspect ratio.
    void build(const Camera& camera, float aspect);

    const Mat4& viewProjection() const { return viewProjection_; }
    std::span<const MeshDraw> opaque() const { return opaque_; }
    std::span<const MeshDraw> transparent() const { return transparent_; }
    std::span<const ShadowDraw> shadows() const { return shadows_; }
    // Alpha-blended particles, farthest first, and additive ones.
    std::span<const SpriteDraw> blendedSprites() const { return blendedSprites_; }
    std::span<const SpriteDraw> glowSprites() const { return glowSprites_; }
    // The particle systems whose particles are in the sprite lists.
    std::span<const ParticleSystem* const> particleSystems() const { return particleSystems_; }
    // The camera's own right and up axes in the world: sprites span these so that they face
    // the camera the way its (handedness-mirroring) view shows world +x to the right.
    Vec3 cameraRight() const { return cameraRight_; }
    Vec3 cameraUp() const { return cameraUp_; }
    std::size_t culledCount() const { return culled_; }
    // Adds everything the lists would draw to `f`: two queues that add the same draw the same.
    void addTo(Fingerprint& f) const;

    // Whether a box (local bounds under `model`) touches the view volume of `viewProj`.
    static bool visible(const Mat4& viewProj, const Mat4& model, Vec3 boundsMin, Vec3 boundsMax);

private:
    void gatherParticles(Vec3 eye, Vec3 forward);

    Mat4 viewProjection_;
    std::vector<MeshDraw> opaque_;
    std::vector<MeshDraw> transparent_;
    std::vector<ShadowDraw> shadows_;
    std::vector<SpriteDraw> blendedSprites_;
    std::vector<SpriteDraw> glowSprites_;
    std::vector<const ParticleSystem*> particleSystems_;
    Vec3 cameraRight_, cameraUp_;
    std::size_t culled_ = 0;
};

}  // namespace engine

// The OpenGL 3.3 drawing back end: every frame (in the engine's drawing phase) it fills
// the render targets (hero portraits), draws the main camera's view of the scene with
// flat shading, one sun and soft blob shadows, its particles as soft camera-facing
// sprites, then the overlay (the interface) on top.
// Created on the window's context; headless runs never create one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Fingerprint.h"
#include "engine/platform/GlShader.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class Camera;
class Mesh;

class GlRenderer {
public:
    // Needs a current OpenGL 3.3 context. Hooks itself into the engine's drawing phase
    // when `hookIntoEngine` (the running game); benchmarks may call drawFrame themselves.
    explicit GlRenderer(bool hookIntoEngine = true);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Size of the default framebuffer in pixels.
    void setSurfaceSize(int width, int height);

    // Draws one whole frame into the default framebuffer.
    void drawFrame();

    // Draws on top of the scene in screen pixels (the interface); called with the surface size.
    // Its fingerprint adds to `f` what it would draw (see setSkipUnchanged).
    using Overlay = std::function<void(int width, int height)>;
    using OverlayFingerprint = std::function<void(Fingerprint& f)>;
    void setOverlay(Overlay overlay, OverlayFingerprint fingerprint = {}) {
        overlay_ = std::move(overlay);
        overlayFingerprint_ = std::move(fingerprint);
    }

    // With `skip`, a frame whose picture would be the one last drawn is left out, and the
    // window goes on showing that one: what every camera and render target sees and what the
    // overlay draws are fingerprinted before anything is drawn. Off by default.
    void setSkipUnchanged(bool skip) { skipUnchanged_ = skip; }
    // Whether the coming frames are drawn at all (false: left out, whatever changed).
    void setDrawing(bool drawing) { drawing_ = drawing; }
    // The next frame is drawn even if nothing changed (the window was uncovered).
    void redraw() { redraw_ = true; }
    // The last frame was drawn; when it was left out there is nothing new to show.
    bool drewLastFrame() const { return drewLast_; }

    // The live colour texture of a render target ("RenderTextures/Falgrim"), 0 when none.
    unsigned renderTargetTexture(std::string_view texturePath) const;

    // Writes the last drawn frame (the back buffer before it is shown) as a PNG.
    bool writeScreenshot(const std::filesystem::path& file) const;

    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        int culled = 0;
    };
    const Stats& lastFrameStats() const { return stats_; }

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0;
        int vertexCount = 0;
        std::int64_t lastUsed = 0;
    };
    struct Target {
        unsigned fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    const GpuMesh& upload(const Mesh& mesh);
    void drawScene(const Camera& camera, int width, int height);
    // What the coming frame would draw, for setSkipUnchanged.
    std::uint64_t fingerprint();
    void drawShadows();
    void drawParticles();
    void drawVignette();
    Target& target(const std::string& path, int width, int height);
    void evictUnusedMeshes();

    GlShader meshShader_;
    GlShader shadowShader_;
    GlShader vignetteShader_;
    struct {
        int viewProj, model, normalMat, tint, emission, lightDir, lightColor, sky, ground, fogColor, eye;
    } mu_{};
    struct {
        int viewProj, centre, halfSize, opacity;
    } su_{};
    unsigned quadVao_ = 0, quadVbo_ = 0;
    // Particles: one vertex buffer refilled every frame, grown only when it is too small.
    struct SpriteVertex {
        float centre[3];
        float corner[2];
        float size;
        float color[4];
    };
    GlShader particleShader_;
    struct {
        int viewProj, right, up, glow;
    } pu_{};
    unsigned spriteVao_ = 0, spriteVbo_ = 0;
    std::size_t spriteCapacity_ = 0;  // vertices the buffer holds
    std::vector<SpriteVertex> spriteVertices_;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::map<std::string, Target, std::less<>> targets_;
    RenderQueue queue_;
    Overlay overlay_;
    OverlayFingerprint overlayFingerprint_;
    bool skipUnchanged_ = false, drawing_ = true, redraw_ = false, drewLast_ = false;
    std::uint64_t drawnPicture_ = 0;  // the fingerprint of the last frame drawn
    int width_ = 1280, height_ = 720;
    int hook_ = 0;
    std::int64_t frame_ = 0;
    Stats stats_;
};

}  // namespace engine

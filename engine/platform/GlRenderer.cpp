/*
 * Turns a scene into OpenGL draw calls, one view at a time. drawFrame decides whether a frame is
 * needed, runs drawScene for the active render targets and then for the main camera, and ends with
 * the vignette and the overlay callback. drawScene rebuilds the single queue_ for its camera, and
 * drawShadows and drawParticles read whichever view was built last, so they belong inside it. The
 * passes also share OpenGL state: each one that blends or stops depth writes must undo that before
 * the next begins. Mesh buffers and target textures are cached between frames, keyed by mesh id
 * and texture path.
 */
#include "engine/platform/GlRenderer.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

// The three attribute locations must agree with the pointers set in upload(). The tint multiplies
// the vertex colour, so a white tint leaves the mesh as it was modelled.
const char* kMeshVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMat;
uniform vec4 uTint;
out vec3 vNormal;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMat * aNormal;
    vColor = aColor * uTint;
    gl_Position = uViewProj * w;
}
)";

// Ambient light blends by the normal's height: n.y = 1 takes all sky, -1 all ground, 0 half of
// each. uLightDir is the way the light travels, hence the minus sign, and must have unit length
// for the dot product to be a cosine. Back faces flip their normal so that double-sided meshes are
// lit on the side being seen; that relies on the glFrontFace setting in drawScene. An emission of
// 1 shows the plain colour, unlit.
const char* kMeshFs = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uEmission;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float sun = max(dot(n, -uLightDir), 0.0);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vec3 lit = vColor.rgb * (ambient + uLightColor * sun);
    fragColor = vec4(mix(lit, vColor.rgb, uEmission), vColor.a);
}
)";

// Lays the unit quad flat in the xz plane round the centre: a half size of (2, 1) covers 4 units
// along x and 2 along z.
const char* kShadowVs = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProj;
uniform vec3 uCentre;
uniform vec2 uHalfSize;
out vec2 vUv;
void main() {
    vUv = aCorner;
    gl_Position = uViewProj * vec4(uCentre + vec3(aCorner.x * uHalfSize.x, 0.0, aCorner.y * uHalfSize.y), 1.0);
}
)";

// Full opacity holds out to a quarter of the radius and reaches zero at 1, so the quad's corners,
// at about 1.41, stay invisible. With uOpacity 0.6, r = 0.625 is halfway down the slope and gives
// 0.3.
const char* kShadowFs = R"(#version 330 core
in vec2 vUv;
uniform float uOpacity;
out vec4 fragColor;
void main() {
    float r = length(vUv);
    float a = uOpacity * (1.0 - smoothstep(0.25, 1.0, r));
    fragColor = vec4(0.12, 0.07, 0.04, a);
}
)";

// Plain model rotation would tilt normals under uneven scaling. A scale of 2 along x gives out[0]
// = 0.5, which keeps normals perpendicular to the stretched surface. The result is not unit
// length; the fragment shader normalizes it.
void normalMatrix(const Mat4& model, float out[9]) {
    const Mat4 inv = model.inverse();
    // Inverse transpose of the upper 3x3, column-major.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv.at(c, r);
}

// The corners are already clip coordinates, so the quad fills the viewport without any matrix or
// uniform.
const char* kVignetteVs = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
out vec2 vUv;
void main() {
    vUv = aCorner;
    gl_Position = vec4(aCorner, 0.0, 1.0);
}
)";

// A soft darkening towards the corners and a touch of warmth: frames the scene.
const char* kVignetteFs = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
void main() {
    float d = length(vUv * vec2(0.9, 1.0));
    float a = smoothstep(0.55, 1.35, d) * 0.5;
    fragColor = vec4(0.10, 0.05, 0.02, a);
}
)";

// Particles: a square spanning the camera's right and up axes round each particle.
const char* kParticleVs = R"(#version 330 core
layout(location = 0) in vec3 aCentre;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in float aSize;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aCorner;
    vColor = aColor;
    // The square is wider than the particle so that its soft rim, not the square's edge,
    // marks the particle's size.
    vec3 w = aCentre + (aCorner.x * uRight + aCorner.y * uUp) * (aSize * 0.8);
    gl_Position = uViewProj * vec4(w, 1.0);
}
)";

// A soft round sprite drawn from the square's coordinates: dense in the middle, fading
// to nothing at the rim. Glowing (additive) sprites get a hot, whiter core.
const char* kParticleFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform float uGlow;
out vec4 fragColor;
void main() {
    float r2 = dot(vUv, vUv);
    if (r2 >= 1.0) discard;
    float soft = (1.0 - r2) * (1.0 - r2);
    float core = exp(-r2 * 10.0);
    vec3 rgb = mix(vColor.rgb, vec3(1.0), uGlow * core * 0.5);
    float a = vColor.a * mix(soft, min(1.0, soft * 0.9 + core * 0.8), uGlow);
    fragColor = vec4(rgb, a);
}
)";

// Two triangles per sprite; the factor 6 in drawParticles must match this count. With unit camera
// axes a sprite of size 1 becomes a square 1.6 wide, and the particle's own edge at 0.5 falls
// where r2 is about 0.39 and the softness about 0.37.
constexpr float kSpriteCorners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};

}  // namespace

// The shaders are built before any buffer exists, so when one fails to compile and throws, no
// vertex array or buffer is left behind. The destructor would not run in that case.
GlRenderer::GlRenderer(bool hookIntoEngine)
    : meshShader_("mesh", kMeshVs, kMeshFs),
      shadowShader_("shadow", kShadowVs, kShadowFs),
      vignetteShader_("vignette", kVignetteVs, kVignetteFs),
      particleShader_("particle", kParticleVs, kParticleFs) {
    const GlShader& m = meshShader_;
    // Filled by position: the order here must follow the field order of mu_ in the header, or
    // values go to the wrong uniforms without any error. The same holds for su_ and pu_.
    mu_ = {m.uniform("uViewProj"), m.uniform("uModel"),    m.uniform("uNormalMat"), m.uniform("uTint"),
           m.uniform("uEmission"), m.uniform("uLightDir"), m.uniform("uLightColor"), m.uniform("uSky"),
           m.uniform("uGround"),   -1,                     -1};
    su_ = {shadowShader_.uniform("uViewProj"), shadowShader_.uniform("uCentre"), shadowShader_.uniform("uHalfSize"),
           shadowShader_.uniform("uOpacity")};

    // One quad serves both the shadows and the vignette, whose vertex shaders each read it as
    // attribute 0.
    const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this moment, so the bind must come first; later
    // draws then need only the vertex array.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);

    pu_ = {particleShader_.uniform("uViewProj"), particleShader_.uniform("uRight"), particleShader_.uniform("uUp"),
           particleShader_.uniform("uGlow")};
    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glBindVertexArray(spriteVao_);
    // No storage is allocated yet. spriteCapacity_ starts at 0, so the first drawParticles with
    // something to draw does that.
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    // Ten floats make a stride of 40 bytes, with the fields at offsets 0, 12, 20 and 24. Changing
    // SpriteVertex means changing these pointers and the inputs of kParticleVs together.
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, centre)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, size)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, color)));
    glBindVertexArray(0);

    // Hooked last, once everything drawFrame uses is ready. Without a hook, hook_ stays 0 and the
    // destructor has nothing to remove.
    if (hookIntoEngine && Engine::exists()) hook_ = Engine::get().addHook(FramePhase::Draw, [this] { drawFrame(); });
}

// The context must still be current here, since the glDelete calls act on it.
GlRenderer::~GlRenderer() {
    // The hook captured this, so it has to go before the object does. The engine may already have
    // been destroyed, hence the check.
    if (hook_ && Engine::exists()) Engine::get().removeHook(hook_);
    for (auto& [id, g] : meshes_) {
        glDeleteBuffers(1, &g.vbo);
        glDeleteVertexArrays(1, &g.vao);
    }
    for (auto& [path, t] : targets_) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }
    glDeleteBuffers(1, &quadVbo_);
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteBuffers(1, &spriteVbo_);
    glDeleteVertexArrays(1, &spriteVao_);
}

// A minimised window may report 0 by 0; keeping at least 1 by 1 avoids a division by zero in the
// aspect ratio and an empty screenshot.
void GlRenderer::setSurfaceSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

// Vertices are read only the first time an id is seen, so a mesh changed under the same id keeps
// its old picture until it is evicted. The returned reference survives further uploads, because an
// unordered_map does not move its elements when it grows; only eviction ends it.
const GlRenderer::GpuMesh& GlRenderer::upload(const Mesh& mesh) {
    auto it = meshes_.find(mesh.id());
    if (it == meshes_.end()) {
        GpuMesh g;
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        const auto& v = mesh.vertices();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(MeshVertex)), v.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
        glBindVertexArray(0);
        g.vertexCount = static_cast<int>(v.size());
        it = meshes_.emplace(mesh.id(), g).first;
    }
    // Stamped on every use, not just on upload, since this is what keeps a mesh from being
    // evicted.
    it->second.lastUsed = frame_;
    return it->second;
}

// Ages count drawn frames, so skipped frames do not advance them. With a check every 600 frames, a
// mesh goes 601 to 1200 frames after its last use: one last drawn in frame 599 goes at 1200, one
// from frame 600 stays until 1800.
void GlRenderer::evictUnusedMeshes() {
    // Meshes nobody drew for ten seconds are dropped (procedural meshes that were freed).
    if (frame_ % 600 != 0) return;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.lastUsed > 600) {
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteVertexArrays(1, &it->second.vao);
            // erase hands back the next element; advancing the erased iterator would be undefined
            // behaviour.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns the cached target when the size matches, and otherwise gives it new storage, which loses
// the old picture. Building one leaves the default framebuffer bound, so the caller must bind the
// target afterwards.
GlRenderer::Target& GlRenderer::target(const std::string& path, int width, int height) {
    auto it = targets_.find(path);
    if (it != targets_.end() && it->second.width == width && it->second.height == height) return it->second;
    if (it == targets_.end()) it = targets_.emplace(path, Target{}).first;
    Target& t = it->second;
    // Names are generated once and kept across resizes, so a texture id obtained from
    // renderTargetTexture stays valid when the size changes.
    if (!t.fbo) {
        glGenFramebuffers(1, &t.fbo);
        glGenTextures(1, &t.color);
        glGenRenderbuffers(1, &t.depth);
    }
    t.width = width;
    t.height = height;
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with only level 0 present the texture would
    // count as incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    // An incomplete target is only logged, and is still returned and kept in the cache.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Log::error("Render target " + path + " is incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return t;
}

// Targets come into being in drawFrame, so a path gives 0 until its camera has first been drawn.
// The transparent comparator of targets_ allows the search without building a std::string.
unsigned GlRenderer::renderTargetTexture(std::string_view path) const {
    auto it = targets_.find(path);
    return it == targets_.end() ? 0u : it->second.color;
}

// Draws into whichever framebuffer is bound. The order matters: opaque meshes fill the depth
// buffer, shadows darken them, then transparent meshes and particles blend over the result.
void GlRenderer::drawScene(const Camera& camera, int width, int height) {
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    queue_.build(camera, aspect);
    // Added rather than assigned, because several views may be drawn in a frame; drawFrame resets
    // the totals.
    stats_.culled += static_cast<int>(queue_.culledCount());
    const LightSettings light = DirectionalLight::current();

    glViewport(0, 0, width, height);
    const Color bg = camera.background;
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The scene's view mirrors handedness so that world +x shows to the right: the outer
    // faces of our meshes arrive clockwise on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    // glUniform calls go to the program in use, so this must precede them. The values below hold
    // for the whole view; drawList sets those that vary by mesh.
    meshShader_.use();
    glUniformMatrix4fv(mu_.viewProj, 1, GL_FALSE, queue_.viewProjection().m);
    glUniform3f(mu_.lightDir, light.direction.x, light.direction.y, light.direction.z);
    // The shader has no intensity of its own: a channel of 0.5 at intensity 2 arrives as 1.
    glUniform3f(mu_.lightColor, light.color.r * light.intensity, light.color.g * light.intensity, light.color.b * light.intensity);
    glUniform3f(mu_.sky, light.sky.r, light.sky.g, light.sky.b);
    glUniform3f(mu_.ground, light.ground.r, light.ground.g, light.ground.b);

    bool culling = true;
    auto drawList = [&](std::span<const MeshDraw> list) {
        for (const MeshDraw& d : list) {
            const GpuMesh& g = upload(*d.mesh);
            // Equal values mean a switch is due: a double-sided mesh while culling is on, or a
            // single-sided one while it is off. Runs of like meshes cost no state change.
            if (d.doubleSided == culling) {
                culling = !d.doubleSided;
                if (culling) glEnable(GL_CULL_FACE);
                else glDisable(GL_CULL_FACE);
            }
            float nm[9];
            normalMatrix(d.model, nm);
            glUniformMatrix4fv(mu_.model, 1, GL_FALSE, d.model.m);
            glUniformMatrix3fv(mu_.normalMat, 1, GL_FALSE, nm);
            glUniform4f(mu_.tint, d.color.r, d.color.g, d.color.b, d.color.a);
            glUniform1f(mu_.emission, d.emission);
            // Bound after upload(), which leaves no vertex array bound when it has just created
            // one.
            glBindVertexArray(g.vao);
            glDrawArrays(GL_TRIANGLES, 0, g.vertexCount);
            ++stats_.drawCalls;
            stats_.triangles += g.vertexCount / 3;
        }
    };
    drawList(queue_.opaque());
    drawShadows();
    if (!queue_.transparent().empty()) {
        meshShader_.use();
        glEnable(GL_BLEND);
        // Alpha has its own factors so that a target with a transparent background gathers proper
        // coverage: 0.5 drawn over 0 gives 0.5, where the colour factors would give 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent meshes are still hidden by opaque ones but do not hide each other, so their
        // look depends on the order of the queue's list.
        glDepthMask(GL_FALSE);
        drawList(queue_.transparent());
        // glClear obeys the depth mask too; left off, the next view would keep this one's depths.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    drawParticles();
    // drawParticles and double-sided meshes can leave culling off.
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

// Both kinds of sprite share one buffer, blended first and glowing after, so a single upload
// serves two draws with different blending.
void GlRenderer::drawParticles() {
    const auto blended = queue_.blendedSprites();
    const auto glowing = queue_.glowSprites();
    if (blended.empty() && glowing.empty()) return;
    spriteVertices_.clear();
    auto append = [this](std::span<const SpriteDraw> list) {
        for (const SpriteDraw& d : list)
            for (const auto& c : kSpriteCorners)
                spriteVertices_.push_back({{d.position.x, d.position.y, d.position.z}, {c[0], c[1]}, d.size,
                                           {d.color.r, d.color.g, d.color.b, d.color.a}});
    };
    append(blended);
    append(glowing);

    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    const std::size_t count = spriteVertices_.size();
    // Capacity is counted in vertices and at least doubles, so a slowly growing crowd seldom
    // reallocates: from 600, a need of 700 gives 1200, while a need of 1500 gives 1500. The null
    // pointer only reserves space; the next call fills it.
    if (count > spriteCapacity_) {
        spriteCapacity_ = std::max(count, spriteCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteCapacity_ * sizeof(SpriteVertex)), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(SpriteVertex)), spriteVertices_.data());

    particleShader_.use();
    glUniformMatrix4fv(pu_.viewProj, 1, GL_FALSE, queue_.viewProjection().m);
    const Vec3 r = queue_.cameraRight(), u = queue_.cameraUp();
    glUniform3f(pu_.right, r.x, r.y, r.z);
    glUniform3f(pu_.up, u.x, u.y, u.z);
    // Tested against the scene's depth, but they never hide each other or what follows.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Also the first vertex of the glowing range: 10 blended sprites put it at 60.
    const auto blendedVertices = static_cast<GLsizei>(blended.size() * 6);
    if (!blended.empty()) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUniform1f(pu_.glow, 0);
        glDrawArrays(GL_TRIANGLES, 0, blendedVertices);
        ++stats_.drawCalls;
    }
    if (!glowing.empty()) {
        // Adds light instead of covering: 0.8 at alpha 0.5 over 0.2 gives 0.6. The destination's
        // alpha is left alone, and the order among glowing sprites does not matter.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        glUniform1f(pu_.glow, 1);
        glDrawArrays(GL_TRIANGLES, blendedVertices, static_cast<GLsizei>(glowing.size() * 6));
        ++stats_.drawCalls;
    }
    stats_.triangles += static_cast<int>(count / 3);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Runs after the opaque meshes, whose depths decide where a shadow shows.
void GlRenderer::drawShadows() {
    if (queue_.shadows().empty()) return;
    shadowShader_.use();
    glUniformMatrix4fv(su_.viewProj, 1, GL_FALSE, queue_.viewProjection().m);
    glEnable(GL_BLEND);
    // Shadows darken the colour but keep the destination's alpha, so they add no coverage to a
    // transparent background.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the quads slightly towards the viewer in depth, so one lying exactly on the ground
    // does not flicker against it.
    glPolygonOffset(-1, -1);
    glBindVertexArray(quadVao_);
    for (const ShadowDraw& s : queue_.shadows()) {
        glUniform3f(su_.centre, s.centre.x, s.centre.y, s.centre.z);
        glUniform2f(su_.halfSize, s.halfSize.x, s.halfSize.y);
        glUniform1f(su_.opacity, s.opacity);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        ++stats_.drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // drawList sets its uniforms on the program in use, so the mesh program is put back.
    meshShader_.use();
}

// Called before the overlay, so the interface is not darkened. The depth test is off because the
// quad sits at a fixed depth and nearer parts of the scene would cut holes in it. Darkening
// reaches about 0.5 alpha in the corners and about 0.2 at the middle of the left and right edges.
void GlRenderer::drawVignette() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    vignetteShader_.use();
    glBindVertexArray(quadVao_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

// Visits the same cameras under the same conditions as drawFrame, so the two loops must change
// together. It overwrites queue_, which drawScene then builds again. Anything new that affects the
// picture has to be added here, or skipping may leave an old frame on show.
std::uint64_t GlRenderer::fingerprint() {
    Fingerprint f;
    // The aspect ratio alone would not tell 640 by 360 from 1280 by 720.
    f.add(width_);
    f.add(height_);
    const LightSettings light = DirectionalLight::current();
    f.add(light.direction);
    f.add(light.color);
    f.add(light.intensity);
    f.add(light.sky);
    f.add(light.ground);
    const auto look = [&](const Camera& cam, int width, int height) {
        queue_.build(cam, static_cast<float>(width) / static_cast<float>(std::max(height, 1)));
        queue_.addTo(f);
        f.add(cam.background);
    };
    for (RenderTarget* rt : RenderTarget::all()) {
        Camera* cam = rt->camera();
        if (!cam || !cam->isActiveAndEnabled() || rt->texture.empty()) continue;
        f.add(std::string_view(rt->texture));
        look(*cam, rt->width, rt->height);
    }
    if (const Camera* cam = Camera::main()) look(*cam, width_, height_);
    // An overlay set without this callback can change unnoticed; with skipping on, redraw() is
    // then the way to force a frame.
    if (overlayFingerprint_) overlayFingerprint_(f);
    return f.value();
}

void GlRenderer::drawFrame() {
    Screen::setSize(width_, height_);
    // Cleared first so that both early returns below report a frame left out.
    drewLast_ = false;
    // Returns before redraw_ is cleared, so a requested redraw waits until drawing is switched on
    // again.
    if (!drawing_) return;
    if (skipUnchanged_) {
        const std::uint64_t picture = fingerprint();
        // The fingerprint is taken even when a redraw is forced, so drawnPicture_ matches what is
        // about to be drawn.
        if (picture == drawnPicture_ && !redraw_) return;
        drawnPicture_ = picture;
    }
    redraw_ = false;
    drewLast_ = true;
    ++frame_;
    stats_ = {};

    // Render targets come before the overlay so that it can show this frame's pictures of them.
    for (RenderTarget* rt : RenderTarget::all()) {
        Camera* cam = rt->camera();
        if (!cam || !cam->isActiveAndEnabled() || rt->texture.empty()) continue;
        Target& t = target(rt->texture, rt->width, rt->height);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        drawScene(*cam, t.width, t.height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    if (Camera* cam = Camera::main()) {
        drawScene(*cam, width_, height_);
        drawVignette();
    } else {
        glViewport(0, 0, width_, height_);
        // With no main camera the surface is still cleared, since the back buffer's contents are
        // undefined after a swap.
        glClearColor(0.08f, 0.06f, 0.05f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (overlay_) {
        glViewport(0, 0, width_, height_);
        overlay_(width_, height_);
    }
    // Must come last, when no reference from upload() is in use any more.
    evictUnusedMeshes();
}

// Call it after drawFrame and before the buffers are swapped. It leaves the default framebuffer
// bound.
bool GlRenderer::writeScreenshot(const std::filesystem::path& file) const {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL rows run bottom to top; pictures top to bottom. The picture is opaque.
    std::vector<unsigned char> flipped(pixels.size());
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y) {
        // In a picture 720 rows high, output row 0 comes from row 719.
        const std::size_t from = static_cast<std::size_t>(height_ - 1 - y) * row;
        std::copy(pixels.begin() + static_cast<std::ptrdiff_t>(from), pixels.begin() + static_cast<std::ptrdiff_t>(from + row),
                  flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    }
    for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    // The surface borrows the pixels of flipped, which must therefore outlive it; SDL_FreeSurface
    // does not free them. On little-endian machines this format means bytes in the order R, G, B,
    // A, just as they were read.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), width_, height_, 32, static_cast<int>(row),
                                                        SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        Log::error(std::string("Screenshot failed: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    if (ok) Log::info("Screenshot written to " + file.string());
    else Log::error("Cannot write the screenshot " + file.string() + ": " + IMG_GetError());
    return ok;
}

}  // namespace engine

/*
 * Turns the enabled mesh renderers, blob shadows and particle systems into flat draw lists for one
 * camera. A build empties the lists, stores the camera's matrix and axes, then refills them,
 * passing each candidate's box through one shared clip test. Particles come last and rely on that
 * stored matrix. The fingerprint pass reads the finished lists in their sorted order, so it
 * belongs after a build.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Camera.h"

namespace engine {

// Conservative: a box is rejected only when all eight corners fail the same plane, so a large box
// near a corner of the view may pass without being seen.
bool RenderQueue::visible(const Mat4& viewProj, const Mat4& model, Vec3 lo, Vec3 hi) {
    const Mat4 m = viewProj * model;
    // Outside when every corner lies beyond the same clip plane.
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: i = 5 (binary 101) takes hi.x, lo.y, hi.z. Comparing with
        // w instead of dividing by it keeps the test right for corners behind a perspective
        // camera, where w is negative.
        const Vec4 p = m * Vec4{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z, 1};
        if (p.x < -p.w) ++outside[0];
        if (p.x > p.w) ++outside[1];
        if (p.y < -p.w) ++outside[2];
        if (p.y > p.w) ++outside[3];
        if (p.z < -p.w) ++outside[4];
        if (p.z > p.w) ++outside[5];
    }
    for (int c : outside)
        if (c == 8) return false;
    return true;
}

void RenderQueue::build(const Camera& camera, float aspect) {
    opaque_.clear();
    transparent_.clear();
    shadows_.clear();
    blendedSprites_.clear();
    glowSprites_.clear();
    particleSystems_.clear();
    culled_ = 0;
    viewProjection_ = camera.viewProjection(aspect);
    const Vec3 eye = camera.transform().position();
    const Vec3 forward = camera.transform().forward();
    cameraRight_ = camera.transform().right();
    cameraUp_ = camera.transform().up();

    for (MeshRenderer* r : MeshRenderer::all()) {
        if (!r->mesh || r->mesh->vertices().empty()) continue;
        const Mat4 model = r->transform().localToWorld();
        if (!visible(viewProjection_, model, r->mesh->boundsMin(), r->mesh->boundsMax())) {
            ++culled_;
            continue;
        }
        MeshDraw d;
        // A borrowed pointer: the queue does not keep the mesh alive, so the entry is good only
        // while an owner still holds it.
        d.mesh = r->mesh.get();
        d.model = model;
        d.color = r->finalColor();
        const Material* mat = r->material.get();
        // An unlit material overrides its own emission with the full 1.
        d.emission = mat ? (mat->unlit ? 1.0f : mat->emission) : 0.0f;
        d.doubleSided = mat && mat->doubleSided;
        const Vec3 centre = model.transformPoint((r->mesh->boundsMin() + r->mesh->boundsMax()) * 0.5f);
        // Depth is measured along the view direction to the middle of the bounds, not as straight
        // distance from the eye.
        d.depth = dot(centre - eye, forward);
        // A final alpha of 0.5 sends the mesh to the blended list even when its material is not
        // marked transparent.
        if ((mat && mat->transparent) || d.color.a < 0.999f) transparent_.push_back(d);
        else opaque_.push_back(d);
    }
    // Blended meshes from the back to the front; opaque ones front to back (less overdraw).
    std::sort(transparent_.begin(), transparent_.end(), [](const MeshDraw& a, const MeshDraw& b) { return a.depth > b.depth; });
    std::sort(opaque_.begin(), opaque_.end(), [](const MeshDraw& a, const MeshDraw& b) { return a.depth < b.depth; });

    for (BlobShadow* s : BlobShadow::all()) {
        const Vec3 p = s->transform().position();
        const Vec3 sc = s->transform().lossyScale();
        ShadowDraw d;
        d.centre = {p.x, s->height, p.z};
        // fabs keeps the extents positive under a mirrored scale: radius 0.6, stretch.x 2 and
        // scale -1.5 give 1.8.
        d.halfSize = {s->radius * s->stretch.x * std::fabs(sc.x), s->radius * s->stretch.y * std::fabs(sc.z)};
        d.opacity = s->opacity;
        Mat4 box = Mat4::translation(d.centre);
        if (!visible(viewProjection_, box, {-d.halfSize.x, 0, -d.halfSize.y}, {d.halfSize.x, 0.01f, d.halfSize.y})) continue;
        shadows_.push_back(d);
    }

    gatherParticles(eye, forward);
}

void RenderQueue::gatherParticles(Vec3 eye, Vec3 forward) {
    for (ParticleSystem* ps : ParticleSystem::all()) {
        const auto particles = ps->particles();
        // The empty test must come before particles[0] is read below.
        if (particles.empty() || !ps->isActiveAndEnabled()) continue;
        // Cull the whole system by the box round its particles.
        Vec3 lo = particles[0].position, hi = lo;
        float largest = 0;
        for (const Particle& p : particles) {
            lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y), std::min(lo.z, p.position.z)};
            hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y), std::max(hi.z, p.position.z)};
            largest = std::max(largest, p.size);
        }
        // A square of side s reaches about 0.71 s from its centre however it is turned, so padding
        // by the largest full size covers it.
        const Vec3 pad{largest, largest, largest};  // sprites spread a little past their size
        if (!visible(viewProjection_, Mat4::identity(), lo - pad, hi + pad)) {
            ++culled_;
            continue;
        }
        particleSystems_.push_back(ps);
        auto& list = ps->blend == ParticleBlend::Additive ? glowSprites_ : blendedSprites_;
        for (const Particle& p : particles) {
            if (p.size <= 0 || p.color.a <= 0) continue;
            list.push_back({p.position, p.size, p.color, dot(p.position - eye, forward)});
        }
    }
    // Only the alpha-blended sprites need an order; additive ones sum to the same result in any
    // sequence.
    std::sort(blendedSprites_.begin(), blendedSprites_.end(), [](const SpriteDraw& a, const SpriteDraw& b) { return a.depth > b.depth; });
}

void RenderQueue::addTo(Fingerprint& f) const {
    f.add(viewProjection_);
    f.add(cameraRight_);
    f.add(cameraUp_);
    for (const auto* list : {&opaque_, &transparent_}) {
        // The size goes in before the items, so a draw moving from one list to the next changes
        // the fingerprint. Depth is left out because it only decides the order, which the sequence
        // already carries.
        f.add(list->size());
        for (const MeshDraw& d : *list) {
            f.add(d.mesh ? d.mesh->id() : 0);
            f.add(d.model);
            f.add(d.color);
            f.add(d.emission);
            f.add(d.doubleSided);
        }
    }
    f.add(shadows_.size());
    for (const ShadowDraw& s : shadows_) {
        f.add(s.centre);
        f.add(s.halfSize);
        f.add(s.opacity);
    }
    for (const auto* list : {&blendedSprites_, &glowSprites_}) {
        f.add(list->size());
        for (const SpriteDraw& d : *list) {
            f.add(d.position);
            f.add(d.size);
            f.add(d.color);
        }
    }
}

}  // namespace engine

#include "engine/scene/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {
std::vector<Handle<Camera>>& enabledCameras() {
    static std::vector<Handle<Camera>> cams;
    return cams;
}
}  // namespace

Camera* Camera::main() {
    Camera* best = nullptr;
    for (auto& h : enabledCameras()) {
        Camera* c = h.get();
        if (!c || !c->isMain || !c->isActiveAndEnabled()) continue;
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

void Camera::onEnable() {
    auto& cams = enabledCameras();
    std::erase_if(cams, [](const Handle<Camera>& h) { return !h.alive(); });
    cams.emplace_back(this);
}

void Camera::onDisable() {
    std::erase_if(enabledCameras(), [this](const Handle<Camera>& h) { return !h.alive() || h.get() == this; });
}

void Camera::load(const Json& props) {
    readField(props, "orthographic", orthographic);
    readField(props, "orthographicSize", orthographicSize);
    readField(props, "fieldOfView", fieldOfView);
    readField(props, "nearClip", nearClip);
    readField(props, "farClip", farClip);
    readField(props, "background", background);
    readField(props, "isMain", isMain);
    readField(props, "depth", depth);
}

// Scenes are laid out with x to the right, y up and z forward (north) as seen by a
// viewer; view space looks down its -z axis. The view matrix is built straight from the
// camera's own axes, so world +x always appears to the right of the picture (the matrix
// mirrors handedness: the renderer treats clockwise triangles as front faces).
Mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    const Vec3 eye = t.position();
    const Vec3 r = t.right(), u = t.up(), f = t.forward();
    Mat4 v;
    v.at(0, 0) = r.x; v.at(0, 1) = r.y; v.at(0, 2) = r.z; v.at(0, 3) = -dot(r, eye);
    v.at(1, 0) = u.x; v.at(1, 1) = u.y; v.at(1, 2) = u.z; v.at(1, 3) = -dot(u, eye);
    v.at(2, 0) = -f.x; v.at(2, 1) = -f.y; v.at(2, 2) = -f.z; v.at(2, 3) = dot(f, eye);
    return v;
}

Mat4 Camera::projectionMatrix(float aspect) const {
    if (orthographic) {
        const float h = orthographicSize;
        const float w = h * aspect;
        return Mat4::orthographic(-w, w, -h, h, nearClip, farClip);
    }
    return Mat4::perspective(fieldOfView, aspect, nearClip, farClip);
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Vec4 clip = viewProjection(Screen::aspect()) * Vec4{world.x, world.y, world.z, 1};
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const Vec3 local = viewMatrix().transformPoint(world);
    return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, -local.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec3 v = worldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
    const Ray r = viewportPointToRay({viewport.x, viewport.y});
    if (orthographic) return r.at(viewport.z);
    // For perspective the ray starts at the eye; z is the distance along the view axis.
    const float cosine = dot(r.direction, transform().forward());
    return r.at(cosine > 1e-6f ? viewport.z / cosine : viewport.z);
}

Ray Camera::viewportPointToRay(Vec2 viewport) const {
    const Mat4 inv = viewProjection(Screen::aspect()).inverse();
    const float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1;
    const Vec3 nearPoint = inv.transformPoint({nx, ny, -1});
    const Vec3 farPoint = inv.transformPoint({nx, ny, 1});
    const Vec3 dir = (farPoint - nearPoint).normalized();
    // Start the ray on the camera plane so hits just in front of the near clip count too.
    const Vec3 origin = nearPoint - dir * nearClip;
    return {origin, dir};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    return viewportPointToRay({screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height())});
}

}  // namespace engine

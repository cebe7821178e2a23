/*
 * Maps points between canvas units, screen pixels and the 3-D world, and registers the canvas with
 * the UiSystem while it is enabled. Screen-space conversions scale around the screen's centre,
 * while world-space ones go through canvasToWorldMatrix() and the main camera. scaleFactor() and
 * canvasToScreen() call each other, but in opposite render modes: the isWorldSpace() branch in
 * both is what keeps them from recursing without end.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

constexpr float kOffCanvas = -1e6f;  // where points that cannot be mapped land

// Active state is not checked, so the answer still holds when objects are merely switched on or
// off.
bool holdsLayoutWork(const GameObject& o) {
    if (o.getComponent<LayoutGroup>() || o.getComponent<ContentSizeFitter>()) return true;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (holdsLayoutWork(*o.child(i))) return true;
    return false;
}

}  // namespace

void Canvas::load(const Json& props) {
    readField(props, "referenceResolution", referenceResolution);
    readField(props, "sortingOrder", sortingOrder);
    // A string other than "world" selects screen space; a missing or non-string value keeps the
    // current mode.
    if (auto m = props.find("renderMode"); m != props.end() && m->is_string())
        renderMode = m->get<std::string>() == "world" ? RenderMode::WorldSpace : RenderMode::ScreenSpace;
    readField(props, "unitsPerPixel", unitsPerPixel);
    readField(props, "faceCamera", faceCamera);
}

float Canvas::scaleFactor() const {
    if (isWorldSpace()) {
        // Without a camera both points below would map to kOffCanvas, and their zero distance
        // would give the 1e-4 floor instead of 1.
        if (!Camera::main()) return 1.0f;
        const Vec2 o = canvasToScreen({0, 0});
        float s = (canvasToScreen({1, 0}) - o).length();
        if (s < 1e-6f) s = (canvasToScreen({0, 1}) - o).length();  // seen along its x axis
        return std::max(1e-4f, s);
    }
    // The reference is laid the way the screen is (a tall screen takes it standing up, as
    // phone layouts do), then scaled by the smaller of the two ratios so all of it shows.
    const float longSide = std::max(referenceResolution.x, referenceResolution.y);
    const float shortSide = std::min(referenceResolution.x, referenceResolution.y);
    const bool tall = Screen::height() > Screen::width();
    const float refW = tall ? shortSide : longSide;
    const float refH = tall ? longSide : shortSide;
    const float sx = static_cast<float>(Screen::width()) / std::max(1.0f, refW);
    const float sy = static_cast<float>(Screen::height()) / std::max(1.0f, refH);
    // With a 1280x720 reference on a 1920x1200 screen the ratios are 1.5 and 1.667, so at
    // interface scale 1 this gives 1.5 and size() becomes 1280x800. The floor keeps the divisions
    // by this scale finite.
    return std::max(1e-4f, std::min(sx, sy) * interfaceScale_);
}

Vec2 Canvas::size() const {
    if (isWorldSpace()) return referenceResolution;
    const float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Mat4 Canvas::canvasToWorldMatrix() const {
    const Mat4 perUnit = Mat4::scaling({unitsPerPixel, unitsPerPixel, unitsPerPixel});
    // With no main camera, a canvas set to face it falls back to the object's own rotation.
    if (faceCamera)
        if (const Camera* cam = Camera::main())
            return Mat4::trs(transform().position(), cam->transform().rotation(), transform().lossyScale()) * perUnit;
    return transform().localToWorld() * perUnit;
}

Vec2 Canvas::worldToCanvas(Vec3 world) const {
    const Vec3 local = canvasToWorldMatrix().inverse().transformPoint(world);
    // Dropping z projects the point onto the canvas' plane along its normal.
    return {local.x, local.y};
}

Vec2 Canvas::canvasToScreen(Vec2 p) const {
    if (isWorldSpace()) {
        const Camera* cam = Camera::main();
        if (!cam) return {kOffCanvas, kOffCanvas};
        const Vec3 s = cam->worldToScreenPoint(canvasToWorld(p));
        return {s.x, s.y};
    }
    const float s = scaleFactor();
    return {p.x * s + static_cast<float>(Screen::width()) * 0.5f, p.y * s + static_cast<float>(Screen::height()) * 0.5f};
}

bool Canvas::screenToCanvas(const Camera& camera, Vec2 screen, Vec2& out) const {
    const Mat4 m = canvasToWorldMatrix();
    const Vec3 origin = m.transformPoint({0, 0, 0});
    const Vec3 normal = m.transformVector({0, 0, 1});
    const Ray ray = camera.screenPointToRay(screen);
    const float along = dot(ray.direction, normal);
    if (std::fabs(along) < 1e-8f) return false;
    // The normal carries the canvas' scale, but its length cancels out: 0.1 / 0.01 and 10 / 1 both
    // give t = 10.
    const float t = dot(origin - ray.origin, normal) / along;
    // A negative t lies behind the ray's start. On either failure `out` is left untouched.
    if (t < 0) return false;
    out = worldToCanvas(ray.at(t));
    return true;
}

bool Canvas::screenToCanvas(Vec2 screen, Vec2& out) const {
    if (isWorldSpace()) {
        const Camera* cam = Camera::main();
        return cam && screenToCanvas(*cam, screen, out);
    }
    const float s = scaleFactor();
    out = {(screen.x - static_cast<float>(Screen::width()) * 0.5f) / s, (screen.y - static_cast<float>(Screen::height()) * 0.5f) / s};
    return true;
}

Vec2 Canvas::screenToCanvas(Vec2 screen) const {
    Vec2 p;
    return screenToCanvas(screen, p) ? p : Vec2{kOffCanvas, kOffCanvas};
}

bool Canvas::isRoot() const {
    // Starts at the parent so that the canvas does not find itself.
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

bool Canvas::hasLayoutWork() const {
    const std::uint64_t now = GameObject::structureVersion();
    // The version is shared by all objects, so a change in another tree also repeats the search.
    if (layoutWork_.version != now) {
        layoutWork_.found = holdsLayoutWork(gameObject());
        layoutWork_.version = now;
    }
    return layoutWork_.found;
}

void Canvas::onEnable() { UiSystem::get().addCanvas(*this); }

void Canvas::onDisable() {
    // With no UiSystem to be found there is nothing to unregister from.
    if (UiSystem* ui = UiSystem::find()) ui->removeCanvas(*this);
}

}  // namespace engine::ui

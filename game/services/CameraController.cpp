#include "game/services/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "game/services/GameInput.h"
#include "game/ui/ManagerUI.h"

namespace game {
namespace {

// Bounds given the wrong way round still hold the camera between them. `grow` widens the
// range on both sides (narrows it when negative, down to its middle).
float clampBetween(float v, float a, float b, float grow) {
    const float middle = (a + b) * 0.5f;
    const float half = std::max(0.0f, std::abs(b - a) * 0.5f + grow);
    return std::clamp(v, middle - half, middle + half);
}

// Where a ray meets the ground plane (height 0); false when it runs along it or away.
bool groundPoint(const engine::Ray& ray, engine::Vec3& point) {
    if (ray.direction.y > -1e-4f) return false;
    point = ray.at(-ray.origin.y / ray.direction.y);
    return true;
}

engine::Vec2 screenCentre() { return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f}; }

}  // namespace

void CameraController::load(const engine::Json& props) {
    engine::readField(props, "LockOverUI", LockOverUI);
    engine::readField(props, "right", right);
    engine::readField(props, "left", left);
    engine::readField(props, "down", down);
    engine::readField(props, "up", up);
    engine::readField(props, "zoomMin", zoomMin);
    engine::readField(props, "zoomMax", zoomMax);
}

void CameraController::awake() {
    instance = engine::Handle(this);
    to = transform().position();
    const engine::Camera* cam = getComponent<engine::Camera>();
    baseSize_ = toSize_ = cam ? cam->orthographicSize : 5.0f;
}

void CameraController::onEnable() {
    hook_ = engine::Engine::get().addHook(engine::FramePhase::Camera, [h = engine::Handle<CameraController>(this)] {
        if (CameraController* c = h.get(); c && c->isActiveAndEnabled()) c->Step();
    });
}

void CameraController::onDisable() {
    if (hook_) engine::Engine::get().removeHook(hook_);
    hook_ = 0;
}

void CameraController::SetStatus(bool state) {
    if (CameraController* c = instance.get()) c->setEnabled(state);
}

void CameraController::SetPosition(engine::Vec3 pos) {
    if (CameraController* c = instance.get()) c->transform().setPosition(pos);
}

void CameraController::SetToPosition(engine::Vec3 pos) {
    if (CameraController* c = instance.get()) c->to = pos;
}

void CameraController::SetTarget(engine::GameObject* target) { mTarget = engine::Handle(target); }

void CameraController::SetNoTarget() {
    mTarget.reset();
    if (CameraController* c = instance.get()) c->to = c->transform().position();
}

engine::Vec2 CameraController::GroundSpanPerSize() const {
    const engine::Camera* cam = getComponent<engine::Camera>();
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(std::max(1, engine::Screen::height()));
    engine::Vec3 centre, side, top;
    const engine::Vec2 c = screenCentre();
    if (!cam || !groundPoint(cam->screenPointToRay(c), centre) || !groundPoint(cam->screenPointToRay({c.x * 2, c.y}), side) ||
        !groundPoint(cam->screenPointToRay({c.x, c.y * 2}), top))
        return {aspect, 1.0f};
    const float size = std::max(1e-4f, cam->orthographicSize);
    return {std::abs(side.x - centre.x) / size, std::abs(top.z - centre.z) / size};
}

float CameraController::ZoomMax() const {
    if (zoomMax > 0) return std::max(zoomMax, ZoomMin());
    // Zoomed out until the bounds close up along one axis: the view then shows all that
    // panning at the starting size could.
    const engine::Vec2 span = GroundSpanPerSize();
    const float x = std::abs(right - left) * 0.5f / std::max(1e-4f, span.x);
    const float z = std::abs(up - down) * 0.5f / std::max(1e-4f, span.y);
    return baseSize_ + std::min(x, z);
}

float CameraController::ZoomMin() const { return zoomMin > 0 ? zoomMin : baseSize_ * 0.5f; }

void CameraController::Clamp(engine::Vec3& p, float size, engine::Vec2 span) const {
    const float grow = baseSize_ - size;
    p.x = clampBetween(p.x, left, right, grow * span.x);
    p.z = clampBetween(p.z, down, up, grow * span.y);
}

void CameraController::Zoom(bool following) {
    engine::Camera* cam = getComponent<engine::Camera>();
    if (!cam || !cam->orthographic) return;
    if (!zooming_) toSize_ = cam->orthographicSize;  // the size may be tweened by others meanwhile
    const engine::PointerState& p = engine::InputSystem::get().pointer();
    float factor = 1;
    engine::Vec2 at = p.position;
    if (p.wheel != 0 && !(LockOverUI && GameInput::IsOverUI())) factor = std::pow(mWheelStep, p.wheel);
    if (p.pinching && p.pinch != 1) {
        factor /= p.pinch;
        at = p.pinchCentre;
    }
    if (factor == 1 || ManagerUI::IsBlackScreenActive()) return;
    const float size = std::clamp(toSize_ * factor, ZoomMin(), ZoomMax());
    // The ground under the pointer stays under it: its offset from the view's centre
    // grows and shrinks with the view size.
    engine::Vec3 centre, under;
    if (!following && groundPoint(cam->screenPointToRay(screenCentre()), centre) && groundPoint(cam->screenPointToRay(at), under)) {
        const engine::Vec3 offset = (under - centre) * ((toSize_ - size) / std::max(1e-4f, cam->orthographicSize));
        to.x += offset.x;
        to.z += offset.z;
    }
    toSize_ = size;
    zooming_ = true;
}

void CameraController::Step() {
    engine::Transform& t = transform();
    engine::Vec3 pos = t.position();
    // A press that begins on the interface (a button, a list) never drags the scene.
    if (GameInput::InputDown()) pressBeganOverUI_ = GameInput::IsOverUI();
    const bool following = mTarget.alive();
    Zoom(following);
    const bool pinching = engine::InputSystem::get().pointer().pinching;
    if (following) {
        const engine::Vec3 target = mTarget->transform().position();
        to = {target.x, pos.y, target.z - 5};
    } else if (GameInput::InputIsDown() && !pinching) {
        // A panel is open: nothing moves and nothing is clamped this frame.
        if (ManagerUI::IsBlackScreenActive()) return;
        if (!LockOverUI || (!pressBeganOverUI_ && !GameInput::IsOverUI())) {
            // A finger's movement is scaled by the frame time; the mouse moves the scene
            // under it, one screen pixel being what the orthographic view shows of it.
            float factor = engine::Time::smoothDeltaTime();
            if (engine::InputSystem::get().pointer().kind == engine::PointerKind::Mouse) {
                const engine::Camera* cam = getComponent<engine::Camera>();
                const float size = cam && cam->orthographic ? cam->orthographicSize : 5.0f;
                factor = 2.0f * size / static_cast<float>(engine::Screen::height());
            }
            to -= GameInput::DeltaPosition() * factor;
        }
    }
    const float ease = std::min(1.0f, engine::Time::smoothDeltaTime() * mSpeed);
    float size = baseSize_;
    if (engine::Camera* cam = getComponent<engine::Camera>(); cam && cam->orthographic) {
        if (zooming_) {
            cam->orthographicSize = engine::lerp(cam->orthographicSize, toSize_, ease);
            if (std::abs(cam->orthographicSize - toSize_) < 1e-3f) {
                cam->orthographicSize = toSize_;
                zooming_ = false;
            }
        }
        size = cam->orthographicSize;
    }
    pos = engine::lerp(pos, to, following ? ease * 0.3f : ease);
    const engine::Vec2 span = GroundSpanPerSize();
    Clamp(to, zooming_ ? toSize_ : size, span);
    to.y = pos.y;
    Clamp(pos, size, span);
    t.setPosition(pos);
}

}  // namespace game

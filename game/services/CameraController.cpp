#include "game/services/CameraController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "game/services/GameInput.h"
#include "game/ui/ManagerUI.h"

namespace game {
namespace {
// Bounds given the wrong way round still hold the camera between them.
float clampBetween(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }
}  // namespace

void CameraController::load(const engine::Json& props) {
    engine::readField(props, "LockOverUI", LockOverUI);
    engine::readField(props, "right", right);
    engine::readField(props, "left", left);
    engine::readField(props, "down", down);
    engine::readField(props, "up", up);
}

void CameraController::awake() {
    instance = this;
    to = transform().position();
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

void CameraController::SetTarget(engine::GameObject* target) { mTarget = target; }

void CameraController::SetNoTarget() {
    mTarget.reset();
    if (CameraController* c = instance.get()) c->to = c->transform().position();
}

void CameraController::Step() {
    engine::Transform& t = transform();
    engine::Vec3 pos = t.position();
    // A press that begins on the interface (a button, a list) never drags the scene.
    if (GameInput::InputDown()) pressBeganOverUI_ = GameInput::IsOverUI();
    const bool following = mTarget.alive();
    if (following) {
        const engine::Vec3 target = mTarget->transform().position();
        to = {target.x, pos.y, target.z - 5};
    } else if (GameInput::InputIsDown()) {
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
    float fraction = engine::Time::smoothDeltaTime() * mSpeed;
    if (following) fraction *= 0.3f;
    pos = engine::lerp(pos, to, std::min(1.0f, fraction));
    to.x = clampBetween(to.x, left, right);
    to.z = clampBetween(to.z, down, up);
    to.y = pos.y;
    pos.x = clampBetween(pos.x, left, right);
    pos.z = clampBetween(pos.z, down, up);
    t.setPosition(pos);
}

}  // namespace game

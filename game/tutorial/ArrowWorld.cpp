/*
 * Keeps a 3D pointer at a fixed point, on a scene object or on a canvas element, and bobs its
 * model above it. Place and the two Follow methods choose the source and drop the earlier one;
 * Target works out the point from the handle still alive, and lateUpdate applies it each frame.
 */
#include "game/tutorial/ArrowWorld.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

void ArrowWorld::awake() { mModel = engine::Handle<engine::GameObject>(gameObject().find("Model")); }

void ArrowWorld::Place(engine::Vec3 position, float lift) {
    mTarget.reset();
    mElement.reset();
    mLift = lift;
    transform().setPosition(position);
}

void ArrowWorld::Follow(engine::GameObject& target, engine::Vec3 offset, float lift) {
    mElement.reset();
    mTarget = engine::Handle(&target);
    mOffset = offset;
    mGround = false;
    mLift = lift;
    transform().setPosition(Target());
}

void ArrowWorld::Follow(engine::ui::RectTransform& element, bool ground, float lift) {
    mTarget.reset();
    mElement = engine::Handle(&element);
    mGround = ground;
    mLift = lift;
    transform().setPosition(Target());
}

void ArrowWorld::SetShown(bool shown) {
    if (gameObject().activeSelf() != shown) gameObject().setActive(shown);
}

engine::Vec3 ArrowWorld::WorldCentre(const engine::ui::RectTransform& element) {
    const engine::ui::Canvas* canvas = element.canvas();
    if (!canvas || !canvas->isWorldSpace()) return element.transform().position();
    return canvas->canvasToWorld(element.canvasRect().centre());
}

// Slides the point along the camera's forward direction until its height is 0: from height 5 with
// sight.y = -0.5 it moves by 10 times that direction. A nearly level view would divide by almost
// zero, so the point comes back unchanged.
engine::Vec3 ArrowWorld::GroundBehind(engine::Vec3 position) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return position;
    const engine::Vec3 sight = camera->transform().forward();
    if (std::abs(sight.y) < 1e-4f) return position;
    return position + sight * (-position.y / sight.y);
}

// The element is tried before the object, so following an object requires clearing mElement first.
engine::Vec3 ArrowWorld::Target() const {
    if (const engine::ui::RectTransform* element = mElement.get()) {
        const engine::Vec3 centre = WorldCentre(*element);
        return mGround ? GroundBehind(centre) : centre;
    }
    if (const engine::GameObject* target = mTarget.get()) return target->transform().position() + mOffset;
    return transform().position();
}

void ArrowWorld::lateUpdate() {
    // Once the followed thing is gone, the arrow stays at its last point.
    if (mTarget.alive() || mElement.alive()) transform().setPosition(Target());
    if (engine::GameObject* model = mModel.get()) {
        const double phase = std::fmod(engine::Time::unscaledTime(), static_cast<double>(BobSeconds)) / BobSeconds;
        // Goes from 0 up to BobHeight and back in each period: 0.15 a quarter of the way through,
        // 0.3 halfway.
        const float rise = BobHeight * 0.5f * (1.0f - static_cast<float>(std::cos(phase * 2.0 * engine::kPi)));
        model->transform().setLocalPosition({0, mLift + rise, 0});
    }
}

}  // namespace game

// The lesson's 3D arrow ("ArrowWorld" under the lesson's object): its own position is the point
// it shows, and its model (the child "Model", pointing down with its tip at the model's origin)
// floats `lift` above that point (clear of the thing pointed at) and bobs. It stands where it
// is put, or follows a scene object or an element of a canvas standing in the world (a
// villager's talk button, a world map marker).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace game {

class ArrowWorld : public engine::Component {
public:
    static constexpr float BobHeight = 0.3f;   // how far the model rises above the point
    static constexpr float BobSeconds = 1.0f;  // one rise and fall

    // Stands at `position` (world) from now on.
    void Place(engine::Vec3 position, float lift = 0);
    // Shows the point `offset` above `target` from now on, following it.
    void Follow(engine::GameObject& target, engine::Vec3 offset, float lift);
    // Shows the centre of an element of a world canvas, following it; with `ground` the
    // point on the ground (height 0) that the main camera sees behind it instead (where a
    // marker drawn over the ground stands, whatever its place along the line of sight).
    void Follow(engine::ui::RectTransform& element, bool ground, float lift);
    void SetShown(bool shown);
    bool Shown() const { return gameObject().activeSelf(); }

    // The world point of `element`'s centre (on a screen canvas: its object's position).
    static engine::Vec3 WorldCentre(const engine::ui::RectTransform& element);
    // The ground point the main camera sees behind `position`; `position` itself without one.
    static engine::Vec3 GroundBehind(engine::Vec3 position);

protected:
    void awake() override;
    void lateUpdate() override;

private:
    engine::Vec3 Target() const;

    engine::Handle<engine::GameObject> mModel;
    engine::Handle<engine::GameObject> mTarget;
    engine::Handle<engine::ui::RectTransform> mElement;
    engine::Vec3 mOffset;
    bool mGround = false;
    float mLift = 0;
};

}  // namespace game

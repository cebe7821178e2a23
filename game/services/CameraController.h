// The camera of the village and of the world map: it eases towards a target position that
// the player drags over the scene, stays inside rectangular bounds, and can follow a scene
// object instead. It steps in the engine's camera phase, after all other per-frame work.
// With LockOverUI a drag moves nothing while the pointer is over the interface, nor for
// the whole of a press that began over it.
//
// An orthographic camera also zooms: the mouse wheel and a two-finger pinch change the
// view's size between a smallest and a largest size, eased like the position and keeping
// the ground under the pointer (or between the fingers) where it is. The bounds hold for
// the view size the scene starts with; zoomed in, the camera may go further by as much as
// the view shrank, zoomed out less, so the same stretch of the village stays in reach and
// nothing beyond it comes into view. Fully zoomed out (unless the scene sets `zoomMax`) the
// view takes in all of that stretch.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace game {

class CameraController : public engine::Component {
public:
    static inline engine::Handle<CameraController> instance;
    static inline engine::Handle<engine::GameObject> mTarget;
    static constexpr float mSpeed = 5.0f;

    engine::Vec3 to;
    bool LockOverUI = true;
    float right = -20, left = 3, down = -10, up = 12;

    // The smallest and largest view size (half the view height in world units); 0 means
    // half the starting size, and the size that takes in everything within the bounds.
    float zoomMin = 0, zoomMax = 0;
    // The view size factor of one wheel step towards the scene.
    static constexpr float mWheelStep = 0.9f;

    // Properties: "LockOverUI", "right", "left", "down", "up", "zoomMin", "zoomMax".
    void load(const engine::Json& props) override;

    static void SetStatus(bool state);
    static void SetPosition(engine::Vec3 pos);
    static void SetToPosition(engine::Vec3 pos);
    static void SetTarget(engine::GameObject* target);
    static void SetNoTarget();

    // One camera step (run by the camera phase).
    void Step();

    // The range the view size may take.
    float ZoomMin() const;
    float ZoomMax() const;
    // The view size the zoom is easing to (the camera's own size when no zoom runs).
    float ZoomTarget() const { return toSize_; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    // Wheel and pinch of this frame (no zoom while a panel is open).
    void Zoom(bool following);
    // The half-extent of the ground the view shows along x and z, per unit of view size.
    engine::Vec2 GroundSpanPerSize() const;
    // Clamps x and z to the bounds that hold at view size `size`.
    void Clamp(engine::Vec3& p, float size, engine::Vec2 spanPerSize) const;

    int hook_ = 0;
    bool pressBeganOverUI_ = false;
    float baseSize_ = 0;  // the view size the bounds are set for
    float toSize_ = 0;
    bool zooming_ = false;
};

}  // namespace game

// The camera of the village and of the world map: it eases towards a target position that
// the player drags over the scene, stays inside rectangular bounds, and can follow a scene
// object instead. It steps in the engine's camera phase, after all other per-frame work.
// With LockOverUI a drag moves nothing while the pointer is over the interface, nor for
// the whole of a press that began over it.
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

    // Properties: "LockOverUI", "right", "left", "down", "up".
    void load(const engine::Json& props) override;

    static void SetStatus(bool state);
    static void SetPosition(engine::Vec3 pos);
    static void SetToPosition(engine::Vec3 pos);
    static void SetTarget(engine::GameObject* target);
    static void SetNoTarget();

    // One camera step (run by the camera phase).
    void Step();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    int hook_ = 0;
    bool pressBeganOverUI_ = false;
};

}  // namespace game

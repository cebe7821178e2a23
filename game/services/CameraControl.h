// Plays the camera's two authored moves (bound to controls in the scene): the triggers
// "CameraAnim" and "CameraAnimBack" of the camera's animator.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class CameraControl : public engine::Component {
public:
    static constexpr const char* kCameraAnim = "CameraAnim";
    static constexpr const char* kCameraAnimBack = "CameraAnimBack";

    engine::Handle<engine::Animator> anim;

    void CameraAnim();
    void CameraAnimBack();

protected:
    void awake() override;
};

}  // namespace game

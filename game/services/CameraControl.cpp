/*
 * Finds an animator once, on this object or else among its children, and fires one of two triggers
 * on it. Without an animator both calls do nothing.
 */
#include "game/services/CameraControl.h"

#include "engine/core/GameObject.h"

namespace game {

void CameraControl::awake() {
    anim = engine::Handle(getComponent<engine::Animator>());
    if (!anim) anim = engine::Handle(gameObject().getComponentInChildren<engine::Animator>(true));
}

void CameraControl::CameraAnim() {
    if (engine::Animator* a = anim.get()) a->setTrigger(kCameraAnim);
}

void CameraControl::CameraAnimBack() {
    if (engine::Animator* a = anim.get()) a->setTrigger(kCameraAnimBack);
}

}  // namespace game

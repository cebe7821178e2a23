/*
 * Gathers the events a back end sends between frames in pending fields and copies them once a
 * frame into the state the game reads. The event functions change nothing visible until latch()
 * runs, which get() hooks into the input phase when it first creates the service. latch() polls
 * the source, publishes the pending values, then clears those that last one frame.
 */
#include "engine/input/InputSystem.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

InputSystem::InputSystem() = default;

InputSystem::~InputSystem() {
    // hook_ stays 0 in an instance that get() did not set up, so there is no hook to remove.
    if (hook_ && Engine::exists()) Engine::get().removeHook(hook_);
}

InputSystem& InputSystem::get() {
    Engine& eng = Engine::get();
    if (InputSystem* existing = eng.service<InputSystem>()) return *existing;
    InputSystem& input = eng.setService(std::make_unique<InputSystem>());
    input.hook_ = eng.addHook(FramePhase::Input, [&input] { input.latch(); });
    return input;
}

void InputSystem::pointerDown(Vec2 position) {
    if (observer_) observer_->pointerDown(position);
    pending_.position = position;
    if (pending_.isDown) return;  // a second press without a release is the same press
    pending_.isDown = true;
    pending_.wentDown = true;
}

void InputSystem::pointerMove(Vec2 position) {
    if (observer_) observer_->pointerMove(position);
    pending_.position = position;
}

void InputSystem::pointerUp(Vec2 position) {
    if (observer_) observer_->pointerUp(position);
    pending_.position = position;
    // A release without a press still moves the pointer, but reports no up.
    if (!pending_.isDown) return;
    pending_.isDown = false;
    pending_.wentUp = true;
}

void InputSystem::setPinching(bool pinching) { pinching_ = pinching; }

void InputSystem::pinch(float ratio, Vec2 centre) {
    // A ratio that is not a finite positive number (fingers on one spot) changes nothing.
    if (!(ratio > 0.0f) || !std::isfinite(ratio)) return;
    // Ratios multiply: 1.1 and then 1.2 in one frame give 1.32.
    pendingPinch_ *= ratio;
    pinchCentre_ = centre;
}

void InputSystem::backKey() {
    if (observer_) observer_->backKey();
    pendingBack_ = true;
}

void InputSystem::key(char key) {
    const auto code = static_cast<unsigned char>(key);
    if (code >= pendingKeys_.size()) return;
    if (observer_) observer_->key(key);
    pendingKeys_.set(code);
}

void InputSystem::wheel(float steps) {
    if (observer_) observer_->wheel(steps);
    pendingWheel_ += steps;
}

void InputSystem::setKind(PointerKind kind) { kind_ = kind; }

void InputSystem::latch() {
    // Polling comes first so that events pushed by poll() still count in this frame.
    if (source_) source_->poll(*this);
    if (observer_) observer_->latched();
    state_.kind = kind_;
    state_.down = pending_.wentDown;
    state_.up = pending_.wentUp;
    state_.held = pending_.isDown;
    // A touch exists while the finger is on the screen, and in the frame it was lifted.
    state_.present = kind_ == PointerKind::Mouse || pending_.isDown || pending_.wentUp;
    // A press reports no movement: a finger lifted at (100, 100) and set down at (400, 300) gives
    // 0, not (300, 200).
    state_.delta = pending_.wentDown ? Vec2{} : pending_.position - lastPosition_;
    state_.position = pending_.position;
    state_.touchDeltaTime = kind_ == PointerKind::Touch ? pendingTouchDt_ : 0.0f;
    state_.backPressed = pendingBack_;
    state_.keys = pendingKeys_;
    state_.wheel = pendingWheel_;
    state_.pinching = pinching_;
    state_.pinch = pendingPinch_;
    state_.pinchCentre = pinchCentre_;
    lastPosition_ = pending_.position;
    // isDown is kept, so held stays true in later frames without new events.
    pending_.wentDown = false;
    pending_.wentUp = false;
    pendingBack_ = false;
    pendingKeys_.reset();
    pendingWheel_ = 0;
    pendingPinch_ = 1;
}

}  // namespace engine

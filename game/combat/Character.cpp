/*
 * Drives a creature's animation, facing and selection marker from two outside states: the health
 * gauge on its floating bar and the path of its navigation agent. The creation hook gathers
 * handles, the start hook connects the bar, and each frame the update uses IsAlive and HasPath to
 * decide whether to animate and turn. The agent handle is not filled here, and while it is empty
 * HasPath is false and MoveTo does nothing.
 */
#include "game/combat/Character.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/combat/CharacterBar.h"

namespace game {

using engine::Quat;
using engine::Vec3;

void Character::load(const engine::Json& props) {
    engine::readField(props, "HasAnimatorAnimations", HasAnimatorAnimations);
    engine::readField(props, "AnimationMirror", AnimationMirror);
}

void Character::awake() {
    if (engine::GameObject* canvas = gameObject().find("Canvas"))
        mCharacterBar = engine::Handle<CharacterBar>(canvas->getComponent<CharacterBar>());
    // Fills just one of the two animation handles. Later code branches on the same flag, so
    // changing it after creation would lead to the empty handle and no animation.
    if (HasAnimatorAnimations)
        mAnimator = engine::Handle<engine::Animator>(getComponent<engine::Animator>());
    else
        mAnimation = engine::Handle<engine::Animation>(getComponent<engine::Animation>());
    if (engine::GameObject* selection = gameObject().find("Selection")) {
        mSelection = engine::Handle<engine::GameObject>(selection);
        selection->transform().setLocalPosition({0, 0, 0});
        if (selection->childCount() > 0) selection->child(0)->transform().setLocalPosition({0, 0.05f, 0});
    }
    SetSelected(false);
}

void Character::start() {
    if (CharacterBar* bar = mCharacterBar.get()) {
        // The callback captures a handle instead of this and checks it on every click, so a click
        // does nothing once the handle no longer yields the creature.
        engine::Handle<Character> self(this);
        bar->Set([self] {
            if (Character* c = self.get()) c->onCanvas();
        }, &gameObject());
        bar->SetCanvasVisible(true);
    }
}

// The gauge's value is the health itself, with no second copy kept here. Whatever writes the
// slider decides between life and death.
bool Character::IsAlive() const {
    const CharacterBar* bar = mCharacterBar.get();
    const engine::ui::Slider* health = bar ? bar->mHealth.get() : nullptr;
    return health && health->value() > 0;
}

bool Character::HasPath() const {
    const engine::NavMeshAgent* agent = NavigationAgent.get();
    return agent && agent->isActiveAndEnabled() && agent->remainingDistance() > agent->stoppingDistance();
}

void Character::update() {
    // For a dead creature nothing below runs, so the animator's "Path" flag keeps its last value
    // and the body stops turning.
    if (!mCharacterBar.get() || !IsAlive()) return;
    if (HasAnimatorAnimations) {
        if (engine::Animator* a = mAnimator.get()) a->setBool("Path", HasPath());
    } else if (HasPath()) {
        if (engine::Animation* a = mAnimation.get()) a->crossFade("Path", 0.1f);
    }
    UpdateRotation();
}

void Character::SetSelected(bool state) {
    if (engine::GameObject* s = mSelection.get()) s->setActive(state);
}

void Character::MoveTo(Vec3 position) {
    engine::NavMeshAgent* agent = NavigationAgent.get();
    if (agent && agent->isActiveAndEnabled()) agent->setDestination(position);
}

void Character::PlayAnimation(const char* name, float duration) {
    if (HasAnimatorAnimations) {
        engine::Animator* a = mAnimator.get();
        if (!a || a->currentStateInfo().isName(name)) return;
        a->crossFadeInFixedTime(name, duration);
    } else if (engine::Animation* a = mAnimation.get()) {
        a->crossFade(name, duration);
    }
}

Quat Character::facing(Vec3 from, Vec3 to) const {
    Quat q = Quat::lookRotation(to - from, Vec3::up());
    // Multiplying on the right makes the half turn about the model's own up axis. A target
    // straight along +z gives a yaw of 0, or 180 when mirrored.
    if (AnimationMirror) q = q * Quat::angleAxis(180, Vec3::up());
    return q;
}

void Character::LookAtTarget(Vec3 point, float lerpTime) {
    const Vec3 from = transform().position();
    // A point this close gives no usable direction to look along, so the rotation is kept.
    if ((point - from).length() < 1e-5f) return;
    const float t = std::clamp(lerpTime, 0.0f, 1.0f);
    transform().setRotation(engine::slerp(transform().rotation(), facing(from, point), t));
}

void Character::UpdateRotation() {
    // Also guarantees a non-null agent for the unchecked calls below.
    if (!HasPath()) return;
    const engine::NavMeshAgent* agent = NavigationAgent.get();
    Vec3 corner = agent->steeringTarget();
    Vec3 at = agent->nextPosition();
    // Dropping the height keeps the creature upright on slopes; LookAtTarget keeps the height
    // difference and can tilt it.
    corner.y = 0;
    at.y = 0;
    if ((corner - at).length() < 1e-5f) return;
    // Covers a share of the remaining angle each frame: 0.2 at 0.02 s, and the whole angle from
    // 0.1 s upwards, where the clamp prevents overshooting.
    const float t = std::clamp(engine::Time::deltaTime() * 10.0f, 0.0f, 1.0f);
    transform().setRotation(engine::slerp(transform().rotation(), facing(at, corner), t));
}

}  // namespace game

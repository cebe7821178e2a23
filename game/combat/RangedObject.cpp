/*
 * Flies one pooled missile at a time. SetTarget arms it, update steers and moves it each frame,
 * and the flight ends in finish, either directly or by way of hit. Since the same object is fired
 * again and again, SetTarget has to set every value that belongs to a single flight.
 */
#include "game/combat/RangedObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/Content.h"
#include "game/core/GameEventManager.h"
#include "game/creatures/Character.h"
#include "game/creatures/PoolManager.h"

namespace game {

using engine::Vec3;

void RangedObject::load(const engine::Json& props) {
    engine::readField(props, "Range", mRange);
    engine::readField(props, "LifeTime", mLifeTime);
}

void RangedObject::awake() {
    if (engine::GameObject* effect = gameObject().find("Effect"))
        mEffect = engine::Handle<engine::ParticleSystem>(effect->getComponent<engine::ParticleSystem>());
}

void RangedObject::SetTarget(Character& owner, float speed, float damage, float hitDistance, bool rotateY) {
    if (Character* target = owner.mSkillTarget.get()) SetTarget(owner, *target, speed, damage, hitDistance, rotateY);
}

void RangedObject::SetTarget(Character& owner, Character& target, float speed, float damage, float hitDistance,
                             bool rotateY) {
    mOwner = engine::Handle<Character>(&owner);
    mTarget = engine::Handle<Character>(&target);
    mSpeed = speed;
    mDamage = damage;
    mHitDistance = hitDistance;
    mRotateY = rotateY;
    mFlown = 0;
    mAge = 0;
    mFlying = true;
    // Aimed only now because aim reads mRotateY, so the missile points the right way before its
    // first update.
    aim(target.transform().position());
}

void RangedObject::aim(Vec3 at) {
    Vec3 from = transform().position();
    // With both heights at zero the heading is level, and the missile keeps the height it was
    // fired at.
    if (!mRotateY) from.y = at.y = 0;
    const Vec3 direction = at - from;
    // At the target's own spot there is no direction to look along, so the last heading stays.
    if (direction.length() < 1e-5f) return;
    transform().setRotation(engine::Quat::lookRotation(direction, Vec3::up()));
}

void RangedObject::update() {
    if (!mFlying) return;
    Character* target = mTarget.get();
    if (!target || !target->gameObject().activeInHierarchy() || !target->IsAlive()) {
        finish();
        return;
    }
    aim(target->transform().position());
    const float dt = engine::Time::deltaTime();
    const float step = mSpeed * dt;
    transform().setPosition(transform().position() + transform().forward() * step);
    mFlown += step;
    mAge += dt;
    Vec3 offset = target->transform().position() - transform().position();
    offset.y = 0;
    // Tested after the move: at speed 7 a frame of 0.02 seconds covers 0.14 units, well inside a
    // hit distance of 0.7, so the target is not jumped over.
    if (offset.length() < mHitDistance) {
        hit(*target);
        return;
    }
    // Checked after the hit, so a missile that arrives on its last step still strikes. At speed 7
    // the default range of 40 runs out after about 5.7 seconds, just before the default 6 seconds.
    if (mFlown >= mRange || mAge >= mLifeTime) finish();
}

void RangedObject::hit(Character& target) {
    // Read before finish, which empties mOwner.
    Character* owner = mOwner.get();
    finish();
    if (engine::GameObject* effect = PoolManager::Create(Content::GetObject("ThrowEffect"),
                                                         target.transform().position() + Vec3{0, 0.5f, 0}, nullptr))
        if (auto* particles = effect->getComponent<engine::ParticleSystem>()) particles->play();
    // A shooter that died (or left) while its missile flew delivers nothing.
    if (owner) owner->DeliverHit(target, mDamage, false);
}

void RangedObject::finish() {
    // The state is cleared and the object pooled before the event goes out, so listeners find the
    // flight already over.
    mTarget = {};
    mOwner = {};
    mFlying = false;
    PoolManager::Destroy(&gameObject());
    GameEventManager::Dispatch(GameEventManager::Event::RangedObjectDestroyed);
}

}  // namespace game

/*
 * Computes world values on demand by recursing through the owner's parents, and turns world
 * setters back into local values before storing them. No world value is cached, so a change to a
 * parent shows in the next read, at the cost of a walk up the chain.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Mat4 Transform::localToWorld() const {
    const Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
    const GameObject* parent = owner_->parent();
    return parent ? parent->transform().localToWorld() * local : local;
}

Vec3 Transform::position() const {
    const GameObject* parent = owner_->parent();
    return parent ? parent->transform().localToWorld().transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    const GameObject* parent = owner_->parent();
    localPosition_ = parent ? parent->transform().worldToLocal().transformPoint(world) : world;
}

Quat Transform::rotation() const {
    const GameObject* parent = owner_->parent();
    return parent ? (parent->transform().rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quat world) {
    const GameObject* parent = owner_->parent();
    // Solves parent * local = world for local; the inverse must stand on the left because
    // quaternion products do not commute.
    localRotation_ = parent ? (parent->transform().rotation().inverse() * world).normalized() : world.normalized();
}

Vec3 Transform::lossyScale() const {
    const GameObject* parent = owner_->parent();
    return parent ? scale(parent->transform().lossyScale(), localScale_) : localScale_;
}

void Transform::lookAt(Vec3 worldTarget, Vec3 up) {
    const Vec3 dir = worldTarget - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
    if (dir.sqrLength() < 1e-12f) return;
    setRotation(Quat::lookRotation(dir, up));
}

}  // namespace engine

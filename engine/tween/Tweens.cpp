/*
 * Turns requests such as moving, punching or shaking an object into filled slots of the tween
 * pool. A builder makes a slot through the manager, gives it a setter and usually a getter, and
 * returns a handle; values are read and written later, when the manager plays the tween. Floats
 * and Vec2 values travel inside a Vec3, so one vector path serves all three, while rotations have
 * their own. Transform builders capture a handle to the game object and also bind the tween to it,
 * which lets the manager stop before using an object that is gone.
 */
#include "engine/tween/Tweens.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Makes the manager on first use. Callers fill in the slot after this returns, which is in time
// because a new tween is not stepped in the frame that made it.
TweenSlot& make(TweenKind kind, const Tweens::Target& target, float duration, TweenHandle& out) {
    TweenManager& manager = TweenManager::install();
    TweenSlot& s = manager.create(kind, target.id(), duration, out);
    // Punches and shakes keep their own rhythm; only value tweens take the default ease.
    if (kind != TweenKind::Lerp) s.ease = Ease::Linear;
    return s;
}

// The float travels in x; y and z are ignored.
std::function<void(Vec3)> fromFloat(std::function<void(float)> setter) {
    return [set = std::move(setter)](Vec3 v) { set(v.x); };
}
std::function<void(Vec3)> fromVec2(std::function<void(Vec2)> setter) {
    return [set = std::move(setter)](Vec3 v) { set(Vec2{v.x, v.y}); };
}

// The getter may be null, but then the start value has to be set before the tween starts, or it
// stays at zero. Otherwise the getter is asked when the tween begins, not here.
TweenHandle vectorTween(const Tweens::Target& target, float duration, std::function<Vec3()> getter,
                        std::function<void(Vec3)> setter, Vec3 to) {
    TweenHandle h;
    TweenSlot& s = make(TweenKind::Lerp, target, duration, h);
    s.getVector = std::move(getter);
    s.setVector = std::move(setter);
    s.to = to;
    return h;
}

// The angles become one orientation and the tween slerps to it, so the number of turns is lost:
// 360 degrees asks for the same orientation as 0.
TweenHandle rotationTween(Transform& transform, Vec3 toDegrees, float duration, bool local) {
    const Handle<GameObject> object(transform.gameObject());
    TweenHandle h;
    TweenSlot& s = make(TweenKind::Lerp, object, duration, h);
    s.channel = TweenChannel::Rotation;
    if (local) {
        s.getRotation = [object] { return object->transform().localRotation(); };
        s.setRotation = [object](Quat q) { object->transform().setLocalRotation(q); };
    } else {
        s.getRotation = [object] { return object->transform().rotation(); };
        s.setRotation = [object](Quat q) { object->transform().setRotation(q); };
    }
    s.toRotation = Quat::euler(toDegrees);
    return h;
}

// The amount is an offset around the value the getter gives at the start. Each step writes start
// plus offset, so two tweens on the same value overwrite each other instead of adding up.
TweenHandle effect(TweenKind kind, const Tweens::Target& target, float duration, std::function<Vec3()> getter,
                   std::function<void(Vec3)> setter, Vec3 amount, int vibrato) {
    TweenHandle h;
    TweenSlot& s = make(kind, target, duration, h);
    s.getVector = std::move(getter);
    s.setVector = std::move(setter);
    s.amount = amount;
    s.vibrato = vibrato;
    return h;
}

// The counterpart of effect for orientations: the Euler offset is multiplied onto the local
// rotation read at the start, not added to it.
TweenHandle rotationEffect(TweenKind kind, Transform& transform, float duration, Vec3 amount, int vibrato) {
    const Handle<GameObject> object(transform.gameObject());
    TweenHandle h;
    TweenSlot& s = make(kind, object, duration, h);
    s.channel = TweenChannel::Rotation;
    s.getRotation = [object] { return object->transform().localRotation(); };
    s.setRotation = [object](Quat q) { object->transform().setLocalRotation(q); };
    s.amount = amount;
    s.vibrato = vibrato;
    return h;
}

// The lambda looks the transform up through the handle on each call and holds no reference into
// the object. The manager checks the target before it uses the getter.
std::function<Vec3()> localPositionOf(Handle<GameObject> o) {
    return [o] { return o->transform().localPosition(); };
}
std::function<void(Vec3)> setLocalPositionOf(Handle<GameObject> o) {
    return [o](Vec3 v) { o->transform().setLocalPosition(v); };
}
std::function<Vec3()> localScaleOf(Handle<GameObject> o) {
    return [o] { return o->transform().localScale(); };
}
std::function<void(Vec3)> setLocalScaleOf(Handle<GameObject> o) {
    return [o](Vec3 v) { o->transform().setLocalScale(v); };
}

TweenSlot* slotOf(TweenHandle h) { return TweenManager::install().find(h); }

}  // namespace

TweenHandle Tweens::value(Target target, float from, float to, float duration, std::function<void(float)> setter) {
    const TweenHandle h = vectorTween(target, duration, nullptr, fromFloat(std::move(setter)), {to, 0, 0});
    return h.from(from);
}

TweenHandle Tweens::value(Target target, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> setter) {
    const TweenHandle h = vectorTween(target, duration, nullptr, fromVec2(std::move(setter)), {to.x, to.y, 0});
    return h.from(from);
}

TweenHandle Tweens::value(Target target, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter) {
    const TweenHandle h = vectorTween(target, duration, nullptr, std::move(setter), to);
    // The hasFrom flag tells start to keep this value instead of asking a getter, which this tween
    // does not have.
    if (TweenSlot* s = slotOf(h)) {
        s->from = from;
        s->hasFrom = true;
    }
    return h;
}

TweenHandle Tweens::to(Target target, std::function<float()> getter, std::function<void(float)> setter, float to,
                       float duration) {
    auto get = [g = std::move(getter)] { return Vec3{g(), 0, 0}; };
    return vectorTween(target, duration, std::move(get), fromFloat(std::move(setter)), {to, 0, 0});
}

TweenHandle Tweens::to(Target target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to,
                       float duration) {
    auto get = [g = std::move(getter)] {
        const Vec2 v = g();
        return Vec3{v.x, v.y, 0};
    };
    return vectorTween(target, duration, std::move(get), fromVec2(std::move(setter)), {to.x, to.y, 0});
}

TweenHandle Tweens::to(Target target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                       float duration) {
    return vectorTween(target, duration, std::move(getter), std::move(setter), to);
}

// The pointer is kept, so the variable must outlive the tween. With the variable's owner as
// target, the manager stops writing once that object is gone.
TweenHandle Tweens::to(Target target, float* variable, float to, float duration) {
    return vectorTween(
        target, duration, [variable] { return Vec3{*variable, 0, 0}; }, [variable](Vec3 v) { *variable = v.x; },
        {to, 0, 0});
}

// Works on the world position, while moveLocal uses the local one.
TweenHandle Tweens::move(Transform& transform, Vec3 to, float duration) {
    const Handle<GameObject> o(transform.gameObject());
    return vectorTween(
        o, duration, [o] { return o->transform().position(); }, [o](Vec3 v) { o->transform().setPosition(v); }, to);
}

TweenHandle Tweens::moveLocal(Transform& transform, Vec3 to, float duration) {
    const Handle<GameObject> o(transform.gameObject());
    return vectorTween(o, duration, localPositionOf(o), setLocalPositionOf(o), to);
}

TweenHandle Tweens::scale(Transform& transform, Vec3 to, float duration) {
    const Handle<GameObject> o(transform.gameObject());
    return vectorTween(o, duration, localScaleOf(o), setLocalScaleOf(o), to);
}

TweenHandle Tweens::scale(Transform& transform, float to, float duration) {
    return scale(transform, Vec3{to, to, to}, duration);
}

TweenHandle Tweens::rotate(Transform& transform, Vec3 toDegrees, float duration) {
    return rotationTween(transform, toDegrees, duration, false);
}

TweenHandle Tweens::rotateLocal(Transform& transform, Vec3 toDegrees, float duration) {
    return rotationTween(transform, toDegrees, duration, true);
}

TweenHandle Tweens::punchPosition(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    const Handle<GameObject> o(transform.gameObject());
    return Tweens::punch(o, localPositionOf(o), setLocalPositionOf(o), punch, duration, vibrato, elasticity);
}

TweenHandle Tweens::punchScale(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    const Handle<GameObject> o(transform.gameObject());
    return Tweens::punch(o, localScaleOf(o), setLocalScaleOf(o), punch, duration, vibrato, elasticity);
}

// Rotations cannot go through punch, whose getter and setter carry a Vec3. Elasticity can be set
// after creation, as it is read while the tween plays.
TweenHandle Tweens::punchRotation(Transform& transform, Vec3 punchDegrees, float duration, int vibrato,
                                  float elasticity) {
    const TweenHandle h = rotationEffect(TweenKind::Punch, transform, duration, punchDegrees, vibrato);
    if (TweenSlot* s = slotOf(h)) s->elasticity = elasticity;
    return h;
}

TweenHandle Tweens::punch(Target target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch,
                          float duration, int vibrato, float elasticity) {
    const TweenHandle h =
        effect(TweenKind::Punch, target, duration, std::move(getter), std::move(setter), punch, vibrato);
    if (TweenSlot* s = slotOf(h)) s->elasticity = elasticity;
    return h;
}

TweenHandle Tweens::shakePosition(Transform& transform, float duration, Vec3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
    const Handle<GameObject> o(transform.gameObject());
    return shake(o, localPositionOf(o), setLocalPositionOf(o), duration, strength, vibrato, randomness, fadeOut);
}

TweenHandle Tweens::shakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return shakePosition(transform, duration, Vec3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

TweenHandle Tweens::shakeRotation(Transform& transform, float duration, Vec3 strengthDegrees, int vibrato,
                                  float randomness, bool fadeOut) {
    const TweenHandle h = rotationEffect(TweenKind::Shake, transform, duration, strengthDegrees, vibrato);
    // Both are read once, when start builds the shake path, so they must be set before the tween
    // begins; a later change would have no effect.
    if (TweenSlot* s = slotOf(h)) {
        s->randomness = randomness;
        s->fadeOut = fadeOut;
    }
    return h;
}

TweenHandle Tweens::shake(Target target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                          float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    const TweenHandle h =
        effect(TweenKind::Shake, target, duration, std::move(getter), std::move(setter), strength, vibrato);
    if (TweenSlot* s = slotOf(h)) {
        s->randomness = randomness;
        s->fadeOut = fadeOut;
    }
    return h;
}

// The duration of 0 is not used: a sequence is as long as its timeline, which grows as tweens are
// placed. Left without a target, it still ends once every bound tween in it has lost its object.
Sequence Tweens::sequence(Target target) {
    TweenHandle h;
    make(TweenKind::Sequence, target, 0, h);
    return Sequence(h);
}

// Asks for the current manager instead of installing one, since without a manager there is nothing
// to kill. Tweens inside a sequence are passed over; the sequence itself is killed if it is bound
// to this target, and counts as one.
int Tweens::kill(Target target, bool complete) {
    TweenManager* m = TweenManager::current();
    return m ? m->killTarget(target.id(), complete) : 0;
}

std::size_t Tweens::activeCount() {
    const TweenManager* m = TweenManager::current();
    return m ? m->activeCount() : 0;
}

// Applies to value tweens made from now on. The default is copied into a slot at creation, so
// existing tweens keep their ease.
void Tweens::setDefaultEase(Ease ease) { TweenManager::install().defaultEase = ease; }

// The setting lives in the manager, so asking for it makes one if there is none.
Ease Tweens::defaultEase() { return TweenManager::install().defaultEase; }

}  // namespace engine

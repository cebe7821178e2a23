/*
 * Carries out handle operations by looking up the tween's slot anew on each call, so no slot
 * pointer outlives a call. Options are written straight into the slot, while killing, completing
 * and restarting are left to TweenManager. Sequence building goes through placeIn and
 * placeCallback, which work out the time on the timeline and have the manager place the tween
 * there. A handle whose slot is not found makes the operation do nothing, and chaining still works
 * because the handle is returned regardless.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Null without a manager or when the manager does not find the handle. A non-null slot therefore
// proves that a manager exists, which is why the callers below use current() without testing it.
TweenSlot* slotOf(TweenHandle h) {
    TweenManager* m = TweenManager::current();
    return m ? m->find(h) : nullptr;
}

}  // namespace

TweenHandle TweenHandle::setEase(Ease ease) const {
    if (TweenSlot* s = slotOf(*this)) s->ease = ease;
    return *this;
}

TweenHandle TweenHandle::setDelay(float seconds) const {
    // Written so that a negative delay and NaN both become 0.
    if (TweenSlot* s = slotOf(*this)) s->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle TweenHandle::setLoops(int count, LoopType type) const {
    if (TweenSlot* s = slotOf(*this)) {
        // Any negative count is stored as -1, endless, and 0 is raised to one play.
        s->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        s->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::setUnscaled(bool unscaled) const {
    if (TweenSlot* s = slotOf(*this)) s->unscaled = unscaled;
    return *this;
}

TweenHandle TweenHandle::setAutoKill(bool autoKill) const {
    if (TweenSlot* s = slotOf(*this)) s->autoKill = autoKill;
    return *this;
}

// A slot holds its start value as three components; a single number uses x and leaves the others
// 0.
TweenHandle TweenHandle::from(float value) const { return from(Vec3{value, 0, 0}); }

TweenHandle TweenHandle::from(Vec2 value) const { return from(Vec3{value.x, value.y, 0}); }

TweenHandle TweenHandle::from(Vec3 value) const {
    if (TweenSlot* s = slotOf(*this)) {
        s->hasFrom = true;
        // A rotation is stored as a quaternion in a field of its own, so the channel decides where
        // the value goes.
        if (s->channel == TweenChannel::Rotation) s->fromRotation = Quat::euler(value);
        else s->from = value;
    }
    return *this;
}

TweenHandle TweenHandle::onStart(std::function<void()> callback) const {
    // Replaces a callback set earlier; on a handle that is not alive the callback is simply
    // discarded.
    if (TweenSlot* s = slotOf(*this)) s->onStart = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::onComplete(std::function<void()> callback) const {
    if (TweenSlot* s = slotOf(*this)) s->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::kill(bool complete) const {
    if (TweenSlot* s = slotOf(*this)) TweenManager::current()->kill(*s, complete);
}

void TweenHandle::complete() const {
    if (TweenSlot* s = slotOf(*this)) TweenManager::current()->complete(*s);
}

void TweenHandle::pause() const {
    if (TweenSlot* s = slotOf(*this)) s->paused = true;
}

// Only clears the pause. A kept tween that has completed stays complete and needs restart() to run
// again.
void TweenHandle::play() const {
    if (TweenSlot* s = slotOf(*this)) s->paused = false;
}

void TweenHandle::restart() const {
    if (TweenSlot* s = slotOf(*this)) TweenManager::current()->restart(*s, false);
}

void TweenHandle::rewind() const {
    // Same path as restart(), with the flag that leaves the tween paused at its start.
    if (TweenSlot* s = slotOf(*this)) TweenManager::current()->restart(*s, true);
}

bool TweenHandle::alive() const { return slotOf(*this) != nullptr; }

bool TweenHandle::isPlaying() const {
    const TweenSlot* s = slotOf(*this);
    return s && !s->paused && !s->complete;
}

bool TweenHandle::isComplete() const {
    const TweenSlot* s = slotOf(*this);
    return s && s->complete;
}

float TweenHandle::elapsed() const {
    const TweenSlot* s = slotOf(*this);
    return s ? static_cast<float>(s->elapsed) : 0.0f;
}

float TweenHandle::duration() const {
    const TweenSlot* s = slotOf(*this);
    if (!s) return 0.0f;
    // A sequence's timeline grows while it is being built, so until then this is the length so
    // far.
    return static_cast<float>(s->kind == TweenKind::Sequence ? s->timeline : s->duration);
}

namespace {

// `at` counts only when both flags are false. With a timeline of 2.0 and a last start of 1.5,
// append places at 2.0, join at 1.5 and insert at its own time. If either handle is not alive the
// sequence is returned unchanged.
Sequence placeIn(const Sequence& seq, TweenHandle tween, double at, bool useEnd, bool useLastStart) {
    TweenManager* m = TweenManager::current();
    TweenSlot* s = slotOf(seq);
    TweenSlot* c = slotOf(tween);
    if (!m || !s || !c) return seq;
    if (useEnd) at = s->timeline;
    if (useLastStart) at = s->lastStart;
    m->place(*s, *c, at, true);
    return seq;
}

}  // namespace

Sequence Sequence::append(TweenHandle tween) const { return placeIn(*this, tween, 0, true, false); }

Sequence Sequence::join(TweenHandle tween) const { return placeIn(*this, tween, 0, false, true); }

Sequence Sequence::insert(float seconds, TweenHandle tween) const { return placeIn(*this, tween, seconds, false, false); }

Sequence Sequence::appendInterval(float seconds) const {
    TweenSlot* s = slotOf(*this);
    // Works only before the sequence has started, and ignores zero, negative and NaN lengths.
    // After 0.5 is added to a timeline of 1.0 the next append lands at 1.5, while join still uses
    // the earlier lastStart.
    if (s && s->kind == TweenKind::Sequence && !s->started && seconds > 0) s->timeline += seconds;
    return *this;
}

namespace {

Sequence placeCallback(const Sequence& seq, std::function<void()> callback, double at, bool useEnd) {
    TweenManager* m = TweenManager::current();
    TweenSlot* s = slotOf(seq);
    // Tested before create, so a handle that is not a sequence leaves no stray callback tween
    // behind.
    if (!m || !s || s->kind != TweenKind::Sequence) return seq;
    if (useEnd) at = s->timeline;
    TweenHandle h;
    // A callback is a tween of zero length whose completion runs the function, so it can be placed
    // like other tweens.
    TweenSlot& c = m->create(TweenKind::Callback, ObjectId{}, 0, h);
    c.onComplete = std::move(callback);
    // When the manager refuses the place, the new tween belongs to no sequence and is ended here
    // without running the callback.
    if (!m->place(*s, c, at, false)) h.kill();
    return seq;
}

}  // namespace

Sequence Sequence::insertCallback(float seconds, std::function<void()> callback) const {
    return placeCallback(*this, std::move(callback), seconds, false);
}

Sequence Sequence::appendCallback(std::function<void()> callback) const {
    // The 0 is not used: the last argument makes placeCallback take the current end of the
    // timeline.
    return placeCallback(*this, std::move(callback), 0, true);
}

}  // namespace engine

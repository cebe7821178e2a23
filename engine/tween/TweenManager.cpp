/*
 * Keeps tweens in a pool of reusable slots and moves the playing ones forward once a frame. The
 * step adds the frame's time to a tween and hands it to goTo, which splits the elapsed time into
 * delay, pass and place in the pass. applyLoop then writes a value through the tween's setter or,
 * for a sequence, seeks the children, which come back through goTo. Ending a tween only marks it:
 * slots are given back by a sweep that waits until no step, control call or callback is running,
 * so references to slots stay usable meanwhile.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

TweenManager* gCurrent = nullptr;

// Frame times are floats summed in doubles: a tween that is this close to its end is at it.
constexpr double kEpsilon = 1e-6;
// A step longer than this many passes of a looping sequence skips the passes in between.
constexpr std::int64_t kMaxPassesPerStep = 8;

// The ends are chosen by the raw progress t, so the last write is exactly the target value. In
// between, eased is not clamped: from 0 to 10 with eased at 1.1 gives 11.
Vec3 lerpVector(Vec3 from, Vec3 to, float t, float eased) {
    if (t >= 1.0f) return to;
    if (t <= 0.0f) return from;
    return from + (to - from) * eased;
}

}  // namespace

// Counts nested work. When killTarget calls kill and that runs a completion callback, the count
// reaches 3, and the sweep waits for killTarget's own guard to end. An exception leaving the scope
// counts down as well.
struct TweenManager::Busy {
    TweenManager& manager;
    explicit Busy(TweenManager& m) : manager(m) { ++manager.busy_; }
    ~Busy() {
        if (--manager.busy_ == 0 && manager.needsSweep_) manager.sweep();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

TweenManager::TweenManager() {
    slots_.reserve(256);
    free_.reserve(256);
    active_.reserve(256);
    makeSlots(kInitialSlots);
    gCurrent = this;
    if (Engine::exists()) hookId_ = Engine::get().addHook(FramePhase::Tweens, [this] { step(); });
}

TweenManager::~TweenManager() {
    if (hookId_ && Engine::exists()) Engine::get().removeHook(hookId_);
    if (gCurrent == this) gCurrent = nullptr;
    // Callbacks are destroyed after the manager stopped being reachable.
    slots_.clear();
}

TweenManager& TweenManager::install() {
    if (gCurrent) return *gCurrent;
    return Engine::get().setService(std::make_unique<TweenManager>());
}

TweenManager* TweenManager::current() { return gCurrent; }

TweenSlot& TweenManager::create(TweenKind kind, ObjectId target, float duration, TweenHandle& out) {
    // Slots of ended tweens are reused before the pool grows, but during a step or callback the
    // sweep would shift active_ under a running loop.
    if (free_.empty() && needsSweep_ && busy_ == 0) sweep();
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        // A busier moment than ever before: half as many slots again, so that new slots
        // are made a few times in a run, not once for every extra tween.
        makeSlots(std::max<std::size_t>(kMinBatch, slots_.size() / 2));
        index = free_.back();
        free_.pop_back();
    }
    // Slots are held by pointer, so this reference survives growth of slots_. Fields not set here
    // have their defaults, because release resets a slot before it is free again.
    TweenSlot& s = *slots_[index];
    s.index = index;
    s.inUse = true;
    s.kind = kind;
    s.channel = TweenChannel::Vector;
    s.target = target;
    s.duration = duration > 0 ? duration : 0;
    s.ease = defaultEase;
    s.skipFrame = Time::frameCount();
    active_.push_back(index);
    out = TweenHandle(index, s.generation);
    return s;
}

void TweenManager::makeSlots(std::size_t count) {
    const std::size_t first = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        slots_.push_back(std::make_unique<TweenSlot>());
        // Room for a short sequence's steps from the start: a slot later reused for a
        // sequence allocates nothing (release keeps the capacity).
        slots_.back()->children.reserve(kSequenceRoom);
    }
    if (free_.capacity() < slots_.capacity()) free_.reserve(slots_.capacity());
    // The lowest index is taken first.
    for (std::size_t i = slots_.size(); i-- > first;) free_.push_back(static_cast<std::uint32_t>(i));
}

// A handle is good for one use of a slot: release raises the generation, so older handles no
// longer match. A killed tween is hidden at once, although its slot still waits for the sweep.
TweenSlot* TweenManager::find(TweenHandle handle) {
    if (handle.generation() == 0 || handle.index() >= slots_.size()) return nullptr;
    TweenSlot& s = *slots_[handle.index()];
    return s.inUse && !s.killed && s.generation == handle.generation() ? &s : nullptr;
}

const TweenSlot* TweenManager::find(TweenHandle handle) const {
    return const_cast<TweenManager*>(this)->find(handle);
}

double TweenManager::span(const TweenSlot& s) {
    return s.kind == TweenKind::Sequence ? s.timeline : static_cast<double>(s.duration);
}

int TweenManager::loopCount(const TweenSlot& s) {
    if (span(s) <= 0 || s.loops == 0) return 1;  // an endless tween of no length would never end
    return s.loops;
}

// The delay is waited once, not on every pass: delay 1, duration 2 and 3 loops give 7. Infinity
// lets callers compare against an endless tween's end without a special case.
double TweenManager::fullDuration(const TweenSlot& s) {
    const int loops = loopCount(s);
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return s.delay + span(s) * loops;
}

bool TweenManager::targetGone(const TweenSlot& s) const {
    return static_cast<bool>(s.target) && ObjectRegistry::find(s.target) == nullptr;
}

// Tells whether a sequence without a target of its own has nothing left to act on. One bound child
// still present keeps it alive. Unbound tweens and callbacks do not count, and with nothing bound
// at all the answer is false, so a sequence of callbacks still plays.
bool TweenManager::allChildTargetsGone(const TweenSlot& seq) const {
    bool anyBound = false;
    for (std::uint32_t i : seq.children) {
        const TweenSlot& c = *slots_[i];
        if (c.target) {
            anyBound = true;
            if (!targetGone(c)) return false;
        } else if (c.kind == TweenKind::Sequence && !c.children.empty()) {
            if (!allChildTargetsGone(c)) return false;
            anyBound = true;
        }
    }
    return anyBound;
}

void TweenManager::step() {
    Busy busy(*this);
    const std::int64_t frame = Time::frameCount();
    const double scaledDelta = Time::deltaTime();
    const double realDelta = Time::unscaledDeltaTime();
    // Tweens made by callbacks during this step are appended and wait for the next frame.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenSlot& s = *slots_[active_[i]];
        if (!s.inUse || s.killed || s.parent >= 0 || s.paused || s.complete || s.skipFrame == frame) continue;
        if (targetGone(s) || (s.kind == TweenKind::Sequence && !s.target && allChildTargetsGone(s))) {
            markKilled(s);
            continue;
        }
        const double delta = s.unscaled ? realDelta : scaledDelta;
        // While time stands still, a tween that has not begun still goes through goTo, so without
        // a delay it starts and writes its first value.
        if (delta <= 0 && s.started) continue;
        double next = s.elapsed + delta;
        const double full = fullDuration(s);
        if (next >= full - kEpsilon) next = full;
        try {
            goTo(s, next);
        } catch (const std::exception& e) {
            Log::exception(e, "tween step");
            markKilled(s);
            continue;
        }
        if (!s.killed && s.complete && s.autoKill) markKilled(s);
    }
}

// Puts a tween at an absolute time, delay included. With delay 1, duration 2 and 3 loops, elapsed
// 4.5 gives local 3.5, which is pass 1 at 1.5. User code may kill the tween on the way, hence the
// repeated checks.
void TweenManager::goTo(TweenSlot& s, double elapsed) {
    s.elapsed = elapsed;
    const double local = elapsed - s.delay;
    if (local < 0) {  // waiting out the delay
        // A started tween is back in its delay after a restart or when its sequence moves
        // backwards; it holds its first value meanwhile.
        if (s.started) applyLoop(s, 0, 0);
        s.complete = false;
        return;
    }
    if (!s.started) {
        start(s);
        if (s.killed) return;
    }
    const int loops = loopCount(s);
    const double len = span(s);
    const bool finished = loops >= 0 && elapsed >= fullDuration(s) - kEpsilon;
    std::int64_t loop = 0;
    double pos = 0;
    // The end belongs to the last pass. Plain division would give pass 3 at 0 for three full
    // loops, and the value would jump back to the start.
    if (finished) {
        loop = loops - 1;
        pos = len;
    } else if (len > 0) {
        const double passes = std::floor(local / len);
        loop = static_cast<std::int64_t>(passes);
        pos = std::max(0.0, local - passes * len);
    }
    applyLoop(s, loop, pos);
    if (s.killed) return;
    if (!finished) {
        s.complete = false;
    } else if (!s.complete) {
        // Set before the callback, so that completing the tween again from inside it does nothing
        // and a restart from inside it is not overwritten.
        s.complete = true;
        if (!s.targetLost) runCallback(s.onComplete);
    }
}

// Runs at the first goTo past the delay. The start value is read here, not at creation, so a
// delayed or sequenced tween leaves from where the value is by then. A lost target skips onStart
// and later onComplete.
void TweenManager::start(TweenSlot& s) {
    s.started = true;
    if (targetGone(s)) {
        s.targetLost = true;
        return;
    }
    switch (s.kind) {
        case TweenKind::Lerp:
        case TweenKind::Punch:
        case TweenKind::Shake:
            if (!s.hasFrom) {
                if (s.channel == TweenChannel::Vector && s.getVector) s.from = s.getVector();
                if (s.channel == TweenChannel::Rotation && s.getRotation) s.fromRotation = s.getRotation();
            }
            if (s.kind == TweenKind::Shake)
                s.shake.reset(shakePoints(s.duration, s.vibrato), s.amount, s.randomness, s.fadeOut);
            break;
        case TweenKind::Sequence:
            // Options of placed tweens may have changed since they were placed.
            for (std::uint32_t i : s.children) {
                TweenSlot& c = *slots_[i];
                if (c.loops < 0) {
                    Log::warning("An endless tween inside a sequence plays once");
                    c.loops = 1;
                }
                s.timeline = std::max(s.timeline, c.insertAt + fullDuration(c));
            }
            break;
        case TweenKind::Callback: break;
    }
    runCallback(s.onStart);
}

// Turns a pass and a place in it into progress. Yoyo runs odd passes backwards: at 0.5 of a 2
// second pass, pass 0 gives 0.25 and pass 1 gives 0.75. A tween of no length goes straight to 1.
void TweenManager::applyLoop(TweenSlot& s, std::int64_t loop, double pos) {
    const double len = span(s);
    const bool backwards = s.loopType == LoopType::Yoyo && loop % 2 != 0;
    if (s.kind == TweenKind::Sequence) {
        seekLoop(s, loop, backwards ? len - pos : pos);
        return;
    }
    if (s.kind == TweenKind::Callback) return;
    if (s.targetLost || targetGone(s)) {
        s.targetLost = true;
        return;
    }
    double t = len > 0 ? pos / len : 1.0;
    if (backwards) t = 1.0 - t;
    applyValue(s, static_cast<float>(t));
}

// Punch and shake add their offset to the start value, not to the current one, so offsets do not
// pile up from frame to frame.
void TweenManager::applyValue(TweenSlot& s, float t) {
    const float eased = evaluateEase(s.ease, t);
    Vec3 offset{};
    switch (s.kind) {
        case TweenKind::Lerp:
            if (s.channel == TweenChannel::Vector) {
                if (s.setVector) s.setVector(lerpVector(s.from, s.to, t, eased));
            } else if (s.setRotation) {
                s.setRotation(t >= 1.0f ? s.toRotation
                                        : (t <= 0.0f ? s.fromRotation : slerp(s.fromRotation, s.toRotation, eased)));
            }
            return;
        case TweenKind::Punch:
            offset = punchOffset(s.amount, eased, punchSwings(s.duration, s.vibrato), s.elasticity);
            break;
        case TweenKind::Shake: offset = s.shake.offsetAt(eased); break;
        case TweenKind::Sequence:
        case TweenKind::Callback: return;
    }
    if (s.channel == TweenChannel::Vector) {
        if (s.setVector) s.setVector(s.from + offset);
    } else if (s.setRotation) {
        s.setRotation(offset == Vec3{} ? s.fromRotation : s.fromRotation * Quat::euler(offset));
    }
}

void TweenManager::seekLoop(TweenSlot& seq, std::int64_t loop, double position) {
    if (loop < seq.loopIndex) {  // back to the first pass
        seekChildren(seq, 0);
        seq.loopIndex = 0;
    }
    // The jump is even, so Yoyo keeps its direction, and it leaves one or two passes to play: from
    // 0 towards 21 it moves to 20, towards 20 it moves to 18. Callbacks of the skipped passes do
    // not run.
    if (loop - seq.loopIndex > kMaxPassesPerStep) seq.loopIndex += ((loop - seq.loopIndex - 1) / 2) * 2;
    while (seq.loopIndex < loop) {
        // Finish the pass in its direction, then begin the next one.
        const bool backwards = seq.loopType == LoopType::Yoyo && seq.loopIndex % 2 != 0;
        seekChildren(seq, backwards ? 0 : seq.timeline);
        if (seq.killed) return;
        ++seq.loopIndex;
        // Seeking back to 0 rearms the callbacks and puts the tweens at their start values for the
        // next pass. Yoyo needs no such return, as its next pass begins where this one ended.
        if (seq.loopType == LoopType::Restart) seekChildren(seq, 0);
        if (seq.killed) return;
    }
    seekChildren(seq, position);
}

void TweenManager::seekChildren(TweenSlot& seq, double position) {
    const double previous = seq.position;
    seq.position = position;
    if (position >= previous) {
        for (std::size_t i = 0; i < seq.children.size(); ++i) {
            TweenSlot& c = *slots_[seq.children[i]];
            if (c.insertAt > position) break;
            if (c.kind == TweenKind::Callback) {
                if (!c.fired) {
                    c.fired = true;
                    runCallback(c.onComplete);
                }
            } else {
                // Frame times carry float rounding: a tween this close to its start or end is there.
                double local = position - c.insertAt;
                const double full = fullDuration(c);
                if (local < kEpsilon) local = 0;
                if (local > full - kEpsilon) local = full;
                // A finished tween is left alone. With insertAt 1 and duration 2, positions 3.5
                // and 4 both give 2; writing again would overwrite a later tween on the same
                // value.
                if (c.started && local == c.elapsed) continue;
                goTo(c, local);
            }
            if (seq.killed) return;
        }
    } else {
        // Backwards: later tweens give their values back first.
        for (std::size_t i = seq.children.size(); i-- > 0;) {
            // If one child moves a value from 0 to 5 and a later one from 5 to 9, this order
            // writes 5 and then 0.
            TweenSlot& c = *slots_[seq.children[i]];
            if (c.kind == TweenKind::Callback) {
                // Passing a callback backwards does not run it but arms it for the next forward
                // pass. The test for 0 covers one placed at 0, which no position lies before.
                if (position < c.insertAt || position <= 0) c.fired = false;
                continue;
            }
            if (!c.started) continue;
            const double local = std::clamp(position - c.insertAt, 0.0, fullDuration(c));
            if (local == c.elapsed) continue;
            goTo(c, local);
            if (seq.killed) return;
        }
    }
}

// The guard keeps the slot, and with it the function being run, from being released when a
// callback kills its own tween. An exception is logged and the tween carries on.
void TweenManager::runCallback(std::function<void()>& callback) {
    if (!callback) return;
    Busy busy(*this);
    try {
        callback();
    } catch (const std::exception& e) {
        Log::exception(e, "tween callback");
    }
}

void TweenManager::finish(TweenSlot& s) {
    if (s.complete) return;
    const int loops = loopCount(s);
    if (loops >= 0) {
        goTo(s, fullDuration(s));
        return;
    }
    // An endless tween completes at the end of the pass it is in.
    if (!s.started) {
        start(s);
        if (s.killed) return;
    }
    const double len = span(s);
    const double local = std::max(0.0, s.elapsed - s.delay);
    const std::int64_t loop = len > 0 ? static_cast<std::int64_t>(std::floor(local / len)) : 0;
    applyLoop(s, loop, len);
    if (s.killed) return;
    s.complete = true;
    if (!s.targetLost) runCallback(s.onComplete);
}

void TweenManager::kill(TweenSlot& s, bool complete) {
    if (s.parent >= 0 || s.killed) return;  // tweens in a sequence end with it
    Busy busy(*this);
    if (complete && !targetGone(s)) finish(s);
    markKilled(s);
}

void TweenManager::complete(TweenSlot& s) {
    if (s.parent >= 0 || s.killed || s.complete) return;
    Busy busy(*this);
    if (targetGone(s)) {
        markKilled(s);
        return;
    }
    finish(s);
    if (!s.killed && s.complete && s.autoKill) markKilled(s);
}

// The started flag stays set, so the next play keeps the first start value and does not run
// onStart again. The delay is waited again, as elapsed returns to 0.
void TweenManager::restart(TweenSlot& s, bool pauseAtStart) {
    if (s.parent >= 0 || s.killed) return;
    Busy busy(*this);
    if (s.started && !targetGone(s)) {
        if (s.kind == TweenKind::Sequence) seekLoop(s, 0, 0);
        else if (s.kind != TweenKind::Callback) applyValue(s, 0.0f);
        if (s.killed) return;
    }
    s.elapsed = 0;
    s.complete = false;
    s.paused = pauseAtStart;
    s.skipFrame = Time::frameCount();
}

int TweenManager::killTarget(ObjectId target, bool complete) {
    // An empty id would match every unbound tween.
    if (!target) return 0;
    Busy busy(*this);
    int killed = 0;
    // Fixed before the loop, so tweens that completion callbacks make for the same target are not
    // killed.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenSlot& s = *slots_[active_[i]];
        if (!s.inUse || s.killed || s.parent >= 0 || s.target != target) continue;
        kill(s, complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::place(TweenSlot& seq, TweenSlot& child, double at, bool tweenChild) {
    if (&seq == &child || seq.kind != TweenKind::Sequence || seq.killed || child.killed) return false;
    if (seq.started || seq.parent >= 0) {
        Log::warning("A sequence can only be built before it starts and before it is placed in another");
        return false;
    }
    if (child.parent >= 0 || child.started) {
        Log::warning("A tween that already plays or belongs to a sequence cannot be placed in another");
        return false;
    }
    if (child.loops < 0) {
        Log::warning("An endless tween inside a sequence plays once");
        child.loops = 1;
    }
    if (at < 0) at = 0;
    const std::uint32_t seqIndex = indexOf(seq);
    const std::uint32_t childIndex = indexOf(child);
    child.parent = static_cast<std::int32_t>(seqIndex);
    child.insertAt = at;
    child.paused = false;
    // Children at the same time keep the order they were placed in: with children at 0, 1, 1 and
    // 2, a new one at 1 goes in fourth.
    auto pos = std::upper_bound(seq.children.begin(), seq.children.end(), at,
                                [this](double t, std::uint32_t i) { return t < slots_[i]->insertAt; });
    seq.children.insert(pos, childIndex);
    seq.timeline = std::max(seq.timeline, at + fullDuration(child));
    if (tweenChild) seq.lastStart = at;
    needsSweep_ = true;  // the child leaves the list of tweens stepped on their own
    return true;
}

// Reaches nested children too, so their handles stop resolving at once. Nothing is destroyed yet,
// since a caller may still be using the slot.
void TweenManager::markKilled(TweenSlot& s) {
    s.killed = true;
    needsSweep_ = true;
    for (std::uint32_t i : s.children) markKilled(*slots_[i]);
}

// Children go first, since resetting the slot loses the list of them. After its largest value the
// generation would wrap to 0, which find takes for no tween, so it goes to 1 instead.
void TweenManager::release(std::uint32_t index) {
    TweenSlot& s = *slots_[index];
    for (std::uint32_t child : s.children) release(child);
    std::uint32_t generation = s.generation + 1;
    if (generation == 0) generation = 1;
    std::vector<std::uint32_t> children = std::move(s.children);
    children.clear();  // keeps its capacity for the next sequence made in this slot
    s = TweenSlot{};
    s.index = index;
    s.generation = generation;
    s.children = std::move(children);
    free_.push_back(index);
}

// Packs the surviving indices to the front in their old order. Children leave the list without
// being released here; that happens along with their sequence.
void TweenManager::sweep() {
    needsSweep_ = false;
    std::size_t out = 0;
    for (std::size_t i = 0; i < active_.size(); ++i) {
        const std::uint32_t index = active_[i];
        TweenSlot& s = *slots_[index];
        // A sequence released earlier in this loop has released its children too, and they may
        // still be listed.
        if (!s.inUse) continue;
        if (s.parent >= 0) continue;  // now stepped by its sequence
        if (s.killed) {
            release(index);
            continue;
        }
        active_[out++] = index;
    }
    active_.resize(out);
}

std::size_t TweenManager::activeCount() const {
    std::size_t n = 0;
    for (std::uint32_t index : active_) {
        const TweenSlot& s = *slots_[index];
        if (s.inUse && !s.killed && s.parent < 0) ++n;
    }
    return n;
}

}  // namespace engine

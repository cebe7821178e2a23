/*
 * Runs coroutines as routines that wait across frames. Starting one puts it in a slot and runs it
 * at once up to its first wait; suspendOn() records that wait in the slot, and the two step
 * functions resume routines whose wait is over. Nested routines share the slot of their outermost
 * one, which tracks the innermost frame to resume. Stopping only marks a slot, and a sweep
 * destroys the frames once no routine is executing. Handles carry a generation, so one kept too
 * long does not reach the slot's next user.
 */
#include "engine/core/Routine.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
RoutineScheduler* gCurrent = nullptr;

// Free coroutine frames by size class (multiples of kFrameGrain bytes); larger frames go
// straight to the heap. The game logic runs on one thread. Frames given back stay listed
// for reuse until the program ends.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 64;  // up to 4 KB
// The link is stored in the unused frame's own memory, so the free lists need no allocation.
struct FreeFrame {
    FreeFrame* next;
};
FreeFrame* gFreeFrames[kFrameClasses] = {};

// Rounds up: 100 bytes gives (100 + 63) / 64 = class 2, a block of 128 bytes. 4032 bytes is class
// 63, the last one pooled.
std::size_t frameClass(std::size_t size) { return (size + kFrameGrain - 1) / kFrameGrain; }

// The address sanitizer sees every frame come and go (a reused frame would hide a routine
// resumed after its end).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolFrames = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPoolFrames = false;
#else
constexpr bool kPoolFrames = true;
#endif
#else
constexpr bool kPoolFrames = true;
#endif
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = frameClass(size);
    if (!kPoolFrames || c >= kFrameClasses) return ::operator new(size);
    if (FreeFrame* f = gFreeFrames[c]) {
        gFreeFrames[c] = f->next;
        return f;
    }
    // Allocates the whole class size, not just the requested bytes, because the block may later
    // serve a larger frame of the same class.
    return ::operator new(c * kFrameGrain);
}

// Must choose between pool and heap exactly as operator new did, which works because it receives
// the same frame size.
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = frameClass(size);
    if (!kPoolFrames || c >= kFrameClasses) return ::operator delete(frame);
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = gFreeFrames[c];
    gFreeFrames[c] = f;
}

// A finished nested routine hands control straight to its parent, and the slot must point at the
// parent first so that the next resume goes there. The outermost one has no parent, so control
// returns to resume(), which sees it as done.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(CoHandle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        if (p.entry) p.entry->current = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

// The child inherits the parent's slot, so its waits are recorded where the scheduler looks.
// Returning the child's handle starts it right away without deepening the call stack.
std::coroutine_handle<> Routine::SubAwaiter::await_suspend(CoHandle parent) noexcept {
    promise_type& cp = child.promise();
    cp.parent = parent;
    cp.entry = parent.promise().entry;
    if (cp.entry) cp.entry->current = child;
    return child;
}

void Routine::SubAwaiter::await_resume() {
    // An exception that ended the child reappears in the parent at the point where it awaited, so
    // the parent can catch it.
    if (child && child.promise().failure) std::rethrow_exception(child.promise().failure);
}

namespace detail {
// ctx must stay valid for the whole wait, since ready() passes it to cond at each check.
void suspendOn(Routine::CoHandle h, WaitKind kind, double until, bool (*cond)(void*), void* ctx) {
    Routine::Entry* e = h.promise().entry;
    if (!e) throw std::logic_error("a routine waited without being started on the scheduler");
    e->current = h;
    e->wait = kind;
    e->waitUntil = until;
    e->condition = cond;
    e->conditionContext = ctx;
    e->suspendFrame = Time::frameCount();
}
double scaledNow() { return Time::time(); }
double realNow() { return Time::unscaledTime(); }
}  // namespace detail

RoutineScheduler::RoutineScheduler() {
    entries_.reserve(64);
    free_.reserve(64);
    gCurrent = this;
}

RoutineScheduler::~RoutineScheduler() {
    // Comes before gCurrent is reset, so code run by the destruction of frames can still find this
    // scheduler if it is the current one.
    clear();
    if (gCurrent == this) gCurrent = nullptr;
}

RoutineScheduler* RoutineScheduler::current() { return gCurrent; }

RoutineHandle RoutineScheduler::start(Routine routine, Component* owner) {
    Routine::CoHandle root = routine.release();
    if (!root) return {};
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(entries_.size());
        // Entries are allocated one by one so their addresses hold when the vector grows; promises
        // and running code keep pointers to them.
        entries_.push_back(std::make_unique<Routine::Entry>());
    }
    Routine::Entry& e = *entries_[index];
    e.root = root;
    e.current = root;
    e.owner = Handle<Component>(owner);
    // Remembered separately, because otherwise a routine without an owner would look like one
    // whose owner is gone.
    e.ownerless = owner == nullptr;
    e.wait = WaitKind::None;
    e.inUse = true;
    e.stopped = false;
    root.promise().entry = &e;
    // Built before resume(), since the routine may finish inside it and have its slot released;
    // reading the generation afterwards would give a handle to the slot's next user.
    const RoutineHandle handle{index, e.generation};
    resume(e);
    return handle;
}

void RoutineScheduler::resume(Routine::Entry& e) {
    e.suspendTick = tick_;
    // Counts nested resumes, as a routine may start another. Frames are destroyed only when this
    // is back to 0, so none disappears while its code is still on the stack.
    ++running_;
    e.current.resume();
    --running_;
    // Stamps the entry so the current phase won't run it again. If a phase takes tick 10, a
    // routine resumed in it gets 11 or more and is skipped; the next phase takes a higher tick and
    // accepts it.
    e.suspendTick = tick_++;
    if (e.root.done()) {
        // The outermost failure is logged here and goes no further, so one failing routine does
        // not keep the others from running.
        if (e.root.promise().failure) {
            try {
                std::rethrow_exception(e.root.promise().failure);
            } catch (const std::exception& ex) {
                Log::exception(ex, "routine");
            } catch (...) {
                Log::error("routine: unknown exception");
            }
        }
        e.stopped = true;
    }
    if (e.stopped) {
        needsSweep_ = true;
        if (running_ == 0) sweep();
    }
}

// Outdated or empty handles are ignored. A routine that stops itself keeps running until its next
// wait, and its frame is destroyed after that.
void RoutineScheduler::stop(RoutineHandle handle) {
    if (!handle || handle.index >= entries_.size()) return;
    Routine::Entry& e = *entries_[handle.index];
    if (!e.inUse || e.generation != handle.generation) return;
    e.stopped = true;
    needsSweep_ = true;
    if (running_ == 0) sweep();
}

void RoutineScheduler::stopAllOf(const Component* owner) {
    if (!owner) return;
    for (auto& e : entries_)
        if (e->inUse && !e->ownerless && e->owner.id() == owner->id()) {
            e->stopped = true;
            needsSweep_ = true;
        }
    if (running_ == 0) sweep();
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    if (!handle || handle.index >= entries_.size()) return false;
    const Routine::Entry& e = *entries_[handle.index];
    return e.inUse && !e.stopped && e.generation == handle.generation;
}

std::size_t RoutineScheduler::runningCount() const {
    std::size_t n = 0;
    for (const auto& e : entries_)
        if (e->inUse && !e->stopped) ++n;
    return n;
}

bool RoutineScheduler::ready(const Routine::Entry& e, bool endOfFramePhase) const {
    // There is no frame check here, so a wait for the end of the frame can finish in the same
    // frame it began.
    if (endOfFramePhase) return e.wait == WaitKind::EndOfFrame;
    if (e.wait == WaitKind::EndOfFrame) return false;
    // A wait begun in frame 12 is first considered in frame 13, even one of zero seconds.
    if (e.suspendFrame >= Time::frameCount()) return false;  // waits always span a frame
    switch (e.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        // The small margin keeps rounding in the summed time from delaying the wake-up by a frame.
        case WaitKind::Seconds: return Time::time() + 1e-7 >= e.waitUntil;
        case WaitKind::RealSeconds: return Time::unscaledTime() + 1e-7 >= e.waitUntil;
        case WaitKind::Until: return e.condition(e.conditionContext);
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::stepFrame() {
    const std::uint64_t phaseTick = tick_++;
    // Fixed up front so slots added during the loop wait for the next phase; new routines in
    // reused slots are held back by the tick test.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine::Entry& e = *entries_[i];
        if (!e.inUse || e.stopped || e.suspendTick >= phaseTick) continue;
        if (!e.ownerless) {
            Component* owner = e.owner.get();
            // An inactive owner ends the routine for good; it does not resume when the owner is
            // active again.
            if (!owner || !owner->gameObject().activeInHierarchy() || owner->isDestroying()) {
                e.stopped = true;
                needsSweep_ = true;
                continue;
            }
        }
        if (ready(e, false)) resume(e);
    }
    if (needsSweep_) sweep();
}

void RoutineScheduler::stepEndOfFrame() {
    const std::uint64_t phaseTick = tick_++;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine::Entry& e = *entries_[i];
        if (!e.inUse || e.stopped || e.suspendTick >= phaseTick) continue;
        // Only a vanished owner matters in this phase; an inactive one does not stop the routine
        // here.
        if (!e.ownerless && !e.owner) {
            e.stopped = true;
            needsSweep_ = true;
            continue;
        }
        if (ready(e, true)) resume(e);
    }
    if (needsSweep_) sweep();
}

// The slot is emptied, given a new generation and listed as free before the frame is destroyed,
// because destructors in the frame may call back into the scheduler and even reuse this slot.
void RoutineScheduler::release(std::uint32_t index) {
    Routine::Entry& e = *entries_[index];
    Routine::CoHandle root = e.root;
    e.root = {};
    e.current = {};
    e.inUse = false;
    e.stopped = false;
    e.owner.reset();
    if (++e.generation == 0) e.generation = 1;
    free_.push_back(index);
    // Destroying the outermost frame also destroys any routine it was waiting for.
    if (root) root.destroy();
}

void RoutineScheduler::sweep() {
    // Cleared before the loop so that a stop requested while frames are being destroyed sets it
    // again and is not lost.
    needsSweep_ = false;
    for (std::uint32_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->inUse && entries_[i]->stopped) release(i);
}

// Frames are destroyed at the point where they wait, without running the rest of their code. Call
// it only while no routine is executing, since it sweeps without looking at running_.
void RoutineScheduler::clear() {
    for (auto& e : entries_)
        if (e->inUse) e->stopped = true;
    sweep();
}

}  // namespace engine

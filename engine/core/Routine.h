// Timed routines: C++20 coroutines started on a component.
//
//   Routine Door::open() {
//       co_await Wait(1.0f);                 // scaled seconds (time scale 0 freezes it)
//       co_await NextFrame();
//       co_await Until([this] { return ready_; });  // tested once per frame
//       co_await EndOfFrame();               // after drawing
//       co_await closeSlowly();              // another Routine, run to its end
//   }
//   RoutineHandle h = startRoutine(open());
//
// A routine runs at once until its first wait. Waiting routines are resumed in the
// frame's routine phase (after updates, before late updates); end-of-frame waits after
// drawing. A routine stops when stopped by handle, when it ends, or when its component's
// object is deactivated or destroyed. A stop requested from inside a step lets that step
// run to its next wait and never resumes the routine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Component;
class RoutineScheduler;

enum class WaitKind : std::uint8_t { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until };

struct RoutineHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct Entry;
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Entry* entry = nullptr;       // scheduler entry of the outermost routine
        CoHandle parent;              // routine waiting for this one, if any
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(CoHandle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        // Coroutine frames come from a recycling pool: a routine started every attack or
        // skill use allocates nothing once frames of its size have been made.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    // What the scheduler keeps for one running routine.
    struct Entry {
        CoHandle root;
        CoHandle current;  // innermost running coroutine
        Handle<Component> owner;
        bool ownerless = false;  // started without a component (engine services, tests)
        WaitKind wait = WaitKind::None;
        double waitUntil = 0;
        bool (*condition)(void*) = nullptr;
        void* conditionContext = nullptr;
        std::int64_t suspendFrame = 0;
        std::uint64_t suspendTick = 0;
        std::uint32_t generation = 1;
        bool inUse = false;
        bool stopped = false;
    };

    Routine() = default;
    explicit Routine(CoHandle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Awaiting a routine from another runs it to its end first.
    struct SubAwaiter {
        CoHandle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(CoHandle parent) noexcept;
        void await_resume();
    };
    SubAwaiter operator co_await() && { return SubAwaiter{handle_}; }

    CoHandle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    CoHandle handle_;
};

// Awaitables.
namespace detail {
void suspendOn(Routine::CoHandle h, WaitKind kind, double until, bool (*cond)(void*), void* ctx);
double scaledNow();
double realNow();
}  // namespace detail

struct Wait {
    float seconds;
    explicit Wait(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const {
        detail::suspendOn(h, WaitKind::Seconds, detail::scaledNow() + seconds, nullptr, nullptr);
    }
    void await_resume() const noexcept {}
};

// Real (unscaled) seconds: keeps running while the time scale is 0.
struct WaitRealtime {
    float seconds;
    explicit WaitRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const {
        detail::suspendOn(h, WaitKind::RealSeconds, detail::realNow() + seconds, nullptr, nullptr);
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const { detail::suspendOn(h, WaitKind::NextFrame, 0, nullptr, nullptr); }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const { detail::suspendOn(h, WaitKind::EndOfFrame, 0, nullptr, nullptr); }
    void await_resume() const noexcept {}
};

// Waits until the predicate holds; it is tested once per frame, from the next frame on.
template <class F>
struct Until {
    F predicate;
    explicit Until(F f) : predicate(std::move(f)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) {
        detail::suspendOn(h, WaitKind::Until, 0, &Until::test, this);
    }
    void await_resume() const noexcept {}
    static bool test(void* self) { return static_cast<Until*>(self)->predicate(); }
};

// Runs every routine of the engine.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts a routine; it runs at once up to its first wait. `owner` may be null.
    RoutineHandle start(Routine routine, Component* owner);
    // Marks the routine stopped; it will never be resumed. Safe from inside any routine.
    void stop(RoutineHandle handle);
    void stopAllOf(const Component* owner);
    bool isRunning(RoutineHandle handle) const;
    std::size_t runningCount() const;

    // Frame phases, called by the engine.
    void stepFrame();
    void stepEndOfFrame();
    // Stops and frees every routine (engine shutdown).
    void clear();

    static RoutineScheduler* current();

private:
    void resume(Routine::Entry& e);
    void release(std::uint32_t index);
    void sweep();
    bool ready(const Routine::Entry& e, bool endOfFramePhase) const;

    std::vector<std::unique_ptr<Routine::Entry>> entries_;
    std::vector<std::uint32_t> free_;
    std::uint64_t tick_ = 1;
    int running_ = 0;  // depth of resumes in progress
    bool needsSweep_ = false;
};

}  // namespace engine

// The tween pool and its stepping: an engine service, made the first time a tween is
// made (or by install()), that steps every tween in the engine's tween phase.
// Internal to engine/tween; game code uses Tweens and TweenHandle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEffects.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

enum class TweenKind : std::uint8_t { Lerp, Punch, Shake, Sequence, Callback };
// What a tween writes: up to three floats, or an orientation.
enum class TweenChannel : std::uint8_t { Vector, Rotation };

// One tween of the pool. Fields grouped by what sets them.
struct TweenSlot {
    // Identity.
    std::uint32_t index = 0;  // place in the pool
    std::uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;  // ended; released when the pool is swept
    TweenKind kind = TweenKind::Lerp;
    TweenChannel channel = TweenChannel::Vector;
    ObjectId target;                // all-zero: bound to nothing
    std::int32_t parent = -1;       // the sequence this tween belongs to
    double insertAt = 0;            // its place on the parent's timeline

    // Options.
    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1 endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool autoKill = true;
    bool paused = false;

    // Progress.
    double elapsed = 0;  // seconds played, delay included
    bool started = false;
    bool complete = false;
    bool targetLost = false;
    bool fired = false;  // callbacks in a sequence: already run on this pass
    std::int64_t skipFrame = -1;  // made or restarted during this frame: no step in it

    // Values.
    bool hasFrom = false;
    Vec3 from{}, to{};
    Quat fromRotation{}, toRotation{};
    std::function<void(Vec3)> setVector;
    std::function<Vec3()> getVector;
    std::function<void(Quat)> setRotation;
    std::function<Quat()> getRotation;

    // Punch and shake.
    Vec3 amount{};
    int vibrato = 10;
    float elasticity = 1;
    float randomness = 90;
    bool fadeOut = true;
    ShakePath shake;

    // Sequences.
    std::vector<std::uint32_t> children;  // ordered by insertAt
    double timeline = 0;                  // length of one pass
    double lastStart = 0;                 // where join() places a tween
    double position = 0;                  // current place on the timeline
    std::int64_t loopIndex = 0;  // the pass the timeline is in

    std::function<void()> onStart;
    std::function<void()> onComplete;
};

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the running engine, made and hooked into its tween phase when needed.
    static TweenManager& install();
    // The manager of the running engine, or null when none was made.
    static TweenManager* current();

    // The tween phase: steps every playing tween by the frame's time.
    void step();

    // A fresh tween; `out` receives its handle.
    TweenSlot& create(TweenKind kind, ObjectId target, float duration, TweenHandle& out);
    // The live tween behind a handle, or null.
    TweenSlot* find(TweenHandle handle);
    const TweenSlot* find(TweenHandle handle) const;
    std::uint32_t indexOf(const TweenSlot& slot) const { return slot.index; }

    void kill(TweenSlot& slot, bool complete);
    void complete(TweenSlot& slot);
    void restart(TweenSlot& slot, bool pauseAtStart);
    int killTarget(ObjectId target, bool complete);
    // Places `child` on the timeline of `sequence`; false when it cannot be placed.
    // A tween child (not a callback) becomes the one join() places next to.
    bool place(TweenSlot& sequence, TweenSlot& child, double at, bool tweenChild);

    std::size_t activeCount() const;
    std::size_t poolSize() const { return slots_.size(); }

    Ease defaultEase = Ease::OutQuad;

private:
    static double span(const TweenSlot& s);
    static int loopCount(const TweenSlot& s);
    static double fullDuration(const TweenSlot& s);
    bool targetGone(const TweenSlot& s) const;
    bool allChildTargetsGone(const TweenSlot& s) const;

    void goTo(TweenSlot& s, double elapsed);
    void start(TweenSlot& s);
    void finish(TweenSlot& s);
    void applyLoop(TweenSlot& s, std::int64_t loop, double pos);
    void applyValue(TweenSlot& s, float t);
    void seekLoop(TweenSlot& seq, std::int64_t loop, double position);
    void seekChildren(TweenSlot& seq, double position);
    void runCallback(std::function<void()>& callback);
    void markKilled(TweenSlot& s);
    void release(std::uint32_t index);
    void sweep();

    struct Busy;  // marks a step or control call in progress; sweeps when the last one ends

    static constexpr std::size_t kSequenceRoom = 4;
    static constexpr std::size_t kInitialSlots = 128;
    static constexpr std::size_t kMinBatch = 32;
    // Makes `count` new slots, waiting in the free list.
    void makeSlots(std::size_t count);
    std::vector<std::unique_ptr<TweenSlot>> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> active_;  // tweens not inside a sequence, in the order made
    int hookId_ = 0;
    int busy_ = 0;  // steps and callbacks in progress: releasing waits for the sweep
    bool needsSweep_ = false;
};

}  // namespace engine

// Tweens: values that move from a start to an end over time, stepped once per frame in
// the engine's tween phase (after late updates, before the camera and drawing).
//
// Every tween is bound to a target object through a weak handle; once the target is
// destroyed the tween just ends (no more setter calls, no completion callback). Module code
// adds its own kinds (opacity of an image, size of a camera) through the value tweens:
//
//   Tweens::to(image, [&img = image] { return img.alpha(); },
//              [&img = image](float a) { img.setAlpha(a); }, 1.0f, 1.0f)
//       .onComplete(loadScene);
//
// The setter may capture the target itself: it is never called once the target is gone.
// An empty target (Handle<Object>{}) binds the tween to nothing; it then lives until it
// ends or is killed, so its callbacks must not outlive what they capture.
//
// Timing under the fixed step: a tween made during frame k (or before the first frame)
// takes its first step in frame k + 1, so a 1-second tween made before the first frame
// ends exactly on frame 60. Durations are in seconds, rotations in degrees. Tweens of
// values ease with the default ease (OutQuad unless changed); punches and shakes are
// linear in time. Nothing is allocated per frame once the pool has grown to the number of
// tweens alive at once; std::function callbacks are made only when a tween is made.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;

// What a tween is bound to: the tween ends when that object is destroyed. Made from the
// object itself (a component, a scene object) or from a handle to one; empty for none.
struct TweenTarget : Handle<Object> {
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    TweenTarget(const Object& object) : Handle<Object>(object) {}
    template <class U>
    TweenTarget(const Handle<U>& handle) : Handle<Object>(handle) {}
};

class Tweens {
public:
    using Target = TweenTarget;

    // Values given by a setter, from `from` to `to`.
    static TweenHandle value(Target target, float from, float to, float duration, std::function<void(float)> setter);
    static TweenHandle value(Target target, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> setter);
    static TweenHandle value(Target target, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter);
    // Values read by a getter when the tween starts, moved to `to` through a setter.
    static TweenHandle to(Target target, std::function<float()> getter, std::function<void(float)> setter, float to,
                          float duration);
    static TweenHandle to(Target target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to,
                          float duration);
    static TweenHandle to(Target target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                          float duration);
    // A float that belongs to `target` (a member of it); never touched once the target is gone.
    static TweenHandle to(Target target, float* variable, float to, float duration);

    // A transform's world or local position, local scale, world or local rotation (Euler
    // degrees; the rotation turns the shortest way to the end orientation).
    static TweenHandle move(Transform& transform, Vec3 to, float duration);
    static TweenHandle moveLocal(Transform& transform, Vec3 to, float duration);
    static TweenHandle scale(Transform& transform, Vec3 to, float duration);
    static TweenHandle scale(Transform& transform, float to, float duration);
    static TweenHandle rotate(Transform& transform, Vec3 toDegrees, float duration);
    static TweenHandle rotateLocal(Transform& transform, Vec3 toDegrees, float duration);

    // Punches: swing towards `punch` (added to the start value) and back, ending where they
    // started. `vibrato`: swings per second; `elasticity` (0..1): how far each swing goes
    // past the start on the other side. Rotation punches are in degrees on the local rotation.
    static TweenHandle punchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static TweenHandle punchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);
    static TweenHandle punchRotation(Transform& transform, Vec3 punchDegrees, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static TweenHandle punch(Target target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch,
                             float duration, int vibrato = 10, float elasticity = 1.0f);

    // Shakes: random offsets from the start value within `strength` per axis, ending at the
    // start. `vibrato`: shake points per second; `randomness` (0..180 degrees): how far each
    // new direction may turn from straight back; `fadeOut`: the offsets shrink to the end.
    // The local position is shaken (for a root object that is its world position).
    static TweenHandle shakePosition(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle shakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle shakeRotation(Transform& transform, float duration, Vec3 strengthDegrees, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle shake(Target target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                             float duration, Vec3 strength, int vibrato = 10, float randomness = 90.0f,
                             bool fadeOut = true);

    // An empty sequence; see Sequence. With a target it ends when the target is destroyed;
    // without one it ends when every target of its tweens is gone.
    static Sequence sequence(Target target = {});

    // Kills every tween bound to `target` (sequences included); returns how many.
    static int kill(Target target, bool complete = false);
    // Tweens alive and not inside a sequence.
    static std::size_t activeCount();

    // The ease that value, move, scale and rotate tweens start with.
    static void setDefaultEase(Ease ease);
    static Ease defaultEase();
};

}  // namespace engine

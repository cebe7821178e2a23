// The animator: runs an animator controller (AnimatorController.h) on a model, moving
// its named parts with the clips of the states and blending across transitions.
//
//   animator.setBool("Path", true);           // transitions follow parameters
//   animator.setTrigger("Stun");
//   animator.crossFadeInFixedTime("Run", 0.1f);  // blend into a state over seconds
//   if (animator.currentStateInfo().isName("Run")) ...
//
// During a transition the current state is still the one being left; it becomes the
// destination once the blend is complete. Requests take effect at once; the blend
// advances with each frame (scaled time × speed), so speed 0 freezes the pose.
// When the object is activated again the animator starts over from its default state.
//
// Authored properties: "controller" (path under "Animators/"), "speed".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/PoseRig.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    std::string controllerPath;
    float speed = 1.0f;

    void load(const Json& props) override;
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return run_.controller.get(); }

    // Parameters. Unknown names are logged and ignored.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool hasParameter(std::string_view name) const;

    // Jumps into a state (normalised time into it). Unknown states are logged and ignored.
    void play(std::string_view state, float normalizedTime = 0);
    // Blends from what is playing into `state` over `seconds` (a fixed time).
    void crossFadeInFixedTime(std::string_view state, float seconds);

    // Layer 0 is the only layer; other layers read as empty.
    AnimatorStateInfo currentStateInfo(int layer = 0) const;
    AnimatorStateInfo nextStateInfo(int layer = 0) const;
    bool isInTransition(int layer = 0) const { return layer == 0 && run_.inTransition; }
    std::string_view currentStateName() const { return currentStateInfo().name; }

    // Back to the default state at its start, parameters at their defaults, parts at rest.
    void rebind();

    // The behaviours of a state, for tests and tools.
    const std::vector<std::unique_ptr<StateMachineBehaviour>>* behavioursOf(std::string_view state) const;

    // Advances by dt seconds of animation time (update passes scaled frame time × speed).
    void step(float dt);

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
        std::shared_ptr<const AnimatorController> controller;
        std::vector<char> values;     // per parameter: bool value or trigger set
        std::vector<std::vector<int>> clipMaps;  // per state: part of each clip track
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
        PoseRig rig;
        int current = -1;
        float currentTime = 0;  // seconds into the current state
        bool inTransition = false;
        int next = -1;
        float nextTime = 0;
        float elapsed = 0;      // seconds into the transition
        float duration = 0;
        bool frozenSource = false;  // the blend starts from a snapshot (an interrupted blend)
        bool bound = false;
    };

    void bind();
    // The index of `state` when the animator can enter it; -1 without a bound controller or
    // with no state of that name (logged).
    int stateToEnter(std::string_view state) const;
    void enter(int state, float time);
    void beginTransition(int to, float seconds);
    void finishTransition();
    bool conditionsHold(const AnimatorTransition& t) const;
    void consumeTriggers(const AnimatorTransition& t);
    bool tryTransitions(float previousNormalized);
    AnimatorStateInfo info(int state, float time) const;
    void notify(int state, float time, int which);  // 0 enter, 1 update, 2 exit
    void samplePose();
    int parameterIndex(std::string_view name, bool trigger) const;

    Run run_;
};

}  // namespace engine

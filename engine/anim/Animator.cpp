/*
 * Runs a controller's state machine and poses the model from it. bind() builds the data kept per
 * state and parameter, and rebind() then enters the default state. Each step() advances the times,
 * completes a due blend, looks for a transition, notifies the behaviours and finally samples the
 * pose. A transition keeps two states alive, current and next, and both receive updates until
 * finishTransition() makes next the current one. The rig's buffer 0 is the result, buffer 1 the
 * destination and buffer 2 the snapshot of an interrupted blend.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr float kTimeEpsilon = 1e-4f;  // frame steps summed in floats land just short of a duration
}

void Animator::load(const Json& props) {
    readField(props, "speed", speed);
    std::string path;
    if (readField(props, "controller", path) && path != controllerPath) {
        controllerPath = path;
        // Before awake() only the path is kept, and awake() fetches the controller.
        if (run_.bound || run_.controller) setController(AnimationAssets::get().controller(controllerPath));
    }
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    run_.controller = std::move(controller);
    // Cleared first because bind() returns early on a null controller, which leaves the animator
    // idle.
    run_.bound = false;
    bind();
    // An inactive animator is started by onEnable() instead.
    if (run_.bound && isActiveAndEnabled()) rebind();
}

void Animator::awake() {
    // A controller set before awake() takes precedence over the authored path.
    if (!run_.controller && !controllerPath.empty()) run_.controller = AnimationAssets::get().controller(controllerPath);
    bind();
}

// Sizes the tables for the controller's states and parameters, matches clip tracks to parts once
// so that sampling needs no name lookup, and creates behaviour instances owned by this animator.
// No state is entered here: current stays -1, and step() does nothing until rebind() or play()
// enters one.
void Animator::bind() {
    const AnimatorController* c = run_.controller.get();
    if (!c) return;
    run_.rig.reset(gameObject());
    run_.clipMaps.assign(c->states.size(), {});
    run_.behaviours.clear();
    run_.behaviours.resize(c->states.size());
    for (std::size_t i = 0; i < c->states.size(); ++i) {
        const AnimatorStateDef& s = c->states[i];
        if (s.clip) run_.clipMaps[i] = run_.rig.bindClip(*s.clip);
        for (const std::string& b : s.behaviours)
            if (auto made = StateBehaviourTypes::create(b)) run_.behaviours[i].push_back(std::move(made));
    }
    run_.values.assign(c->parameters.size(), 0);
    run_.current = -1;
    run_.inTransition = false;
    run_.bound = true;
}

void Animator::onEnable() {
    if (run_.bound) rebind();
}

void Animator::update() { step(Time::deltaTime() * speed); }

void Animator::rebind() {
    const AnimatorController* c = run_.controller.get();
    if (!c || !run_.bound) return;
    for (std::size_t i = 0; i < c->parameters.size(); ++i) run_.values[i] = c->parameters[i].defaultValue ? 1 : 0;
    run_.inTransition = false;
    run_.frozenSource = false;
    run_.next = -1;
    run_.rig.applyRest();
    // Old poses must not leak into the next blend, so all three buffers are emptied.
    for (int i = 0; i < 3; ++i) run_.rig.clear(run_.rig.buffer(i));
    // The default state's behaviours get their enter call; the state that was active before gets
    // no exit call.
    enter(c->defaultState, 0);
}

int Animator::parameterIndex(std::string_view name, bool trigger) const {
    const AnimatorController* c = run_.controller.get();
    const int i = c ? c->findParameter(name) : -1;
    if (i < 0) {
        if (c) Log::warning("Animator " + gameObject().path() + ": no parameter " + std::string(name));
        return -1;
    }
    // Bools and triggers share one value array, so the type is checked here to keep setBool() off
    // triggers and setTrigger() off bools.
    const bool isTrigger = c->parameters[static_cast<std::size_t>(i)].type == AnimatorParameterType::Trigger;
    if (isTrigger != trigger) {
        Log::warning("Animator " + gameObject().path() + ": parameter " + std::string(name) + " is not a " +
                     (trigger ? "trigger" : "bool"));
        return -1;
    }
    return i;
}

void Animator::setBool(std::string_view name, bool value) {
    const int i = parameterIndex(name, false);
    if (i >= 0 && static_cast<std::size_t>(i) < run_.values.size()) run_.values[static_cast<std::size_t>(i)] = value ? 1 : 0;
}

bool Animator::getBool(std::string_view name) const {
    const int i = parameterIndex(name, false);
    return i >= 0 && static_cast<std::size_t>(i) < run_.values.size() && run_.values[static_cast<std::size_t>(i)];
}

void Animator::setTrigger(std::string_view name) {
    const int i = parameterIndex(name, true);
    if (i >= 0 && static_cast<std::size_t>(i) < run_.values.size()) run_.values[static_cast<std::size_t>(i)] = 1;
}

void Animator::resetTrigger(std::string_view name) {
    const int i = parameterIndex(name, true);
    if (i >= 0 && static_cast<std::size_t>(i) < run_.values.size()) run_.values[static_cast<std::size_t>(i)] = 0;
}

bool Animator::hasParameter(std::string_view name) const {
    return run_.controller && run_.controller->findParameter(name) >= 0;
}

AnimatorStateInfo Animator::info(int state, float time) const {
    const AnimatorController* c = run_.controller.get();
    if (!c || state < 0) return {};
    const AnimatorStateDef& s = c->states[static_cast<std::size_t>(state)];
    // Normalised time counts whole loops as well: 2.0 s into a state of 0.8 s gives 2.5.
    return {s.name, time / s.length, s.length, s.loop};
}

AnimatorStateInfo Animator::currentStateInfo(int layer) const {
    return layer == 0 ? info(run_.current, run_.currentTime) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::nextStateInfo(int layer) const {
    return layer == 0 && run_.inTransition ? info(run_.next, run_.nextTime) : AnimatorStateInfo{};
}

const std::vector<std::unique_ptr<StateMachineBehaviour>>* Animator::behavioursOf(std::string_view state) const {
    const int i = run_.controller ? run_.controller->findState(state) : -1;
    return i < 0 ? nullptr : &run_.behaviours[static_cast<std::size_t>(i)];
}

void Animator::notify(int state, float time, int which) {
    if (state < 0 || static_cast<std::size_t>(state) >= run_.behaviours.size()) return;
    // Built once, so all behaviours of the state see the same time, even if one of them changes
    // the animator.
    const AnimatorStateInfo si = info(state, time);
    for (auto& b : run_.behaviours[static_cast<std::size_t>(state)]) {
        if (which == 0) b->onStateEnter(*this, si);
        else if (which == 1) b->onStateUpdate(*this, si);
        else b->onStateExit(*this, si);
    }
}

// The state is stored before the notification, so a behaviour that asks for the current state in
// its enter call gets the new one.
void Animator::enter(int state, float time) {
    run_.current = state;
    run_.currentTime = time;
    notify(state, time, 0);
}

int Animator::stateToEnter(std::string_view state) const {
    const AnimatorController* c = run_.controller.get();
    if (!c || !run_.bound) return -1;
    const int i = c->findState(state);
    if (i < 0) Log::warning("Animator " + gameObject().path() + ": no state " + std::string(state));
    return i;
}

void Animator::play(std::string_view state, float normalizedTime) {
    const int i = stateToEnter(state);
    if (i < 0) return;
    const AnimatorController* c = run_.controller.get();
    // The destination of a running blend was already entered when the blend began, so it needs its
    // exit call as well as the current state.
    if (run_.inTransition) notify(run_.next, run_.nextTime, 2);
    run_.inTransition = false;
    run_.frozenSource = false;
    notify(run_.current, run_.currentTime, 2);
    // Converts to seconds: 0.5 into a state of 0.8 s starts at 0.4 s. The pose follows with the
    // next step().
    enter(i, normalizedTime * c->states[static_cast<std::size_t>(i)].length);
}

void Animator::crossFadeInFixedTime(std::string_view state, float seconds) {
    const int i = stateToEnter(state);
    if (i < 0) return;
    if (seconds <= 0) {
        play(state, 0);
        return;
    }
    beginTransition(i, seconds);
}

void Animator::beginTransition(int to, float seconds) {
    if (run_.inTransition) {
        // Interrupted: blend on from the pose on screen; the side that dominated stays current.
        run_.rig.buffer(2) = run_.rig.buffer(0);
        run_.frozenSource = true;
        // Two of the three states involved can stay, so one exits now. With a duration of 0.4 s,
        // an interruption at 0.25 s is past half: the old destination becomes current and the old
        // source exits. At 0.1 s the old destination exits instead.
        if (run_.elapsed >= run_.duration * 0.5f) {
            notify(run_.current, run_.currentTime, 2);
            run_.current = run_.next;
            run_.currentTime = run_.nextTime;
        } else {
            notify(run_.next, run_.nextTime, 2);
        }
    } else {
        run_.frozenSource = false;
    }
    run_.inTransition = true;
    run_.next = to;
    run_.nextTime = 0;
    run_.elapsed = 0;
    run_.duration = seconds;
    // The destination is entered at the start of the blend, which is why finishTransition() sends
    // no enter call.
    notify(to, 0, 0);
}

void Animator::finishTransition() {
    // Must come before the swap, while current and its time still describe the state being left.
    notify(run_.current, run_.currentTime, 2);
    run_.current = run_.next;
    run_.currentTime = run_.nextTime;
    run_.inTransition = false;
    run_.frozenSource = false;
    run_.next = -1;
}

// A transition without conditions passes here and depends on its exit time alone.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const bool v = run_.values[static_cast<std::size_t>(c.parameter)] != 0;
        if (v != c.expected) return false;
    }
    return true;
}

// Resets the triggers named by the transition taken. Other triggers stay set until a transition
// uses them, or until resetTrigger() or rebind() clears them.
void Animator::consumeTriggers(const AnimatorTransition& t) {
    const AnimatorController* c = run_.controller.get();
    for (const AnimatorCondition& cond : t.conditions)
        if (c->parameters[static_cast<std::size_t>(cond.parameter)].type == AnimatorParameterType::Trigger)
            run_.values[static_cast<std::size_t>(cond.parameter)] = 0;
}

// Takes at most one transition per call, the first in list order that qualifies.
// previousNormalized is the current state's normalised time before this step, needed to notice an
// exit time being passed.
bool Animator::tryTransitions(float previousNormalized) {
    const AnimatorController* c = run_.controller.get();
    const AnimatorStateInfo now = currentStateInfo();
    auto exitReached = [&](const AnimatorTransition& t) {
        if (!t.hasExitTime) return true;
        // Without looping the test stays true once the time is reached, so conditions met later
        // can still fire the transition.
        if (!now.loop) return now.normalizedTime + kTimeEpsilon >= t.exitTime;
        // Looping: once per loop, when the time passes exitTime + k.
        const float a = std::floor(previousNormalized - t.exitTime + kTimeEpsilon);
        // With exitTime 0.75, going from 1.6 to 1.8 raises the floor from 0 to 1, so the exit
        // point was passed in this step. The test b >= 0 rules out times before the first exit
        // point.
        const float b = std::floor(now.normalizedTime - t.exitTime + kTimeEpsilon);
        return b >= 0 && b > a;
    };
    // The first pass covers transitions from any state (from is -1), which win over those of the
    // current state in the second pass.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : c->transitions) {
            if (pass == 0 ? t.from != -1 : t.from != run_.current) continue;
            // Otherwise a condition that stays true would re-enter the same state again and again.
            if (pass == 0 && t.to == run_.current && !t.toSelf) continue;
            if (!conditionsHold(t) || !exitReached(t)) continue;
            consumeTriggers(t);
            // Without a duration there is no blend: the old state exits and the new one is entered
            // at once.
            if (t.duration <= 0) {
                notify(run_.current, run_.currentTime, 2);
                enter(t.to, 0);
            } else {
                beginTransition(t.to, t.duration);
            }
            return true;
        }
    return false;
}

void Animator::step(float dt) {
    const AnimatorController* c = run_.controller.get();
    if (!c || !run_.bound || run_.current < 0) return;
    const float prevCurrent = run_.currentTime;
    const float prevNext = run_.nextTime;
    run_.currentTime += dt * c->states[static_cast<std::size_t>(run_.current)].speed;
    float previousNormalized = prevCurrent / c->states[static_cast<std::size_t>(run_.current)].length;
    if (run_.inTransition) {
        run_.nextTime += dt * c->states[static_cast<std::size_t>(run_.next)].speed;
        // Blend time runs on dt alone, while the state times are also scaled by each state's own
        // speed.
        run_.elapsed += dt;
        if (run_.elapsed + kTimeEpsilon >= run_.duration) {
            const int to = run_.next;
            finishTransition();
            // The destination is now current, so the exit test must compare against its own
            // earlier time, not that of the state just left.
            previousNormalized = prevNext / c->states[static_cast<std::size_t>(to)].length;
        }
    }
    // Conditions are not examined during a blend; a trigger set meanwhile stays set until the
    // blend is over. Only direct requests such as crossFadeInFixedTime() interrupt one.
    if (!run_.inTransition) tryTransitions(previousNormalized);
    notify(run_.current, run_.currentTime, 1);
    if (run_.inTransition) notify(run_.next, run_.nextTime, 1);
    samplePose();
}

void Animator::samplePose() {
    const AnimatorController* c = run_.controller.get();
    PoseRig& rig = run_.rig;
    if (rig.partCount() == 0) return;
    auto sampleState = [&](int state, float time, PoseRig::Pose& into) {
        const AnimatorStateDef& s = c->states[static_cast<std::size_t>(state)];
        // A state may have no clip; it then contributes a cleared pose.
        if (s.clip) rig.sample(*s.clip, run_.clipMaps[static_cast<std::size_t>(state)], time, into);
        else rig.clear(into);
    };
    PoseRig::Pose& out = rig.buffer(0);
    // Copied anew each time, because the blend below overwrites buffer 0 and the snapshot must
    // stay intact as the starting point.
    if (run_.frozenSource) out = rig.buffer(2);
    else sampleState(run_.current, run_.currentTime, out);
    if (run_.inTransition) {
        PoseRig::Pose& other = rig.buffer(1);
        sampleState(run_.next, run_.nextTime, other);
        // The factor grows from 0 to 1 over the blend, for example 0.1 s of 0.4 s gives 0.25; a
        // zero duration counts as complete and avoids the division.
        PoseRig::blend(out, other, run_.duration > 0 ? run_.elapsed / run_.duration : 1.0f);
    }
    rig.apply(out);
}

}  // namespace engine

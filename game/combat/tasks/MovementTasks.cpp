// An enemy's walking and turning on its navigation agent, and its switch between a walking
// agent and a standing obstacle.
#include <cmath>

#include "engine/behaviour/TaskTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Parameter;
using engine::Quat;
using engine::Vec3;

Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

// The rotation that looks along `direction` (on the ground), a half turn more when inverted.
Quat lookAlong(Vec3 direction, bool invert) {
    Quat q = Quat::lookRotation(direction, Vec3::up());
    if (invert) q = q * Quat::angleAxis(180, Vec3::up());
    return q;
}

void turnToward(engine::Transform& t, Vec3 direction, bool invert, float factor) {
    if (direction.length() < 1e-5f) return;
    t.setRotation(engine::slerp(t.rotation(), lookAlong(direction, invert), engine::clamp01(factor)));
}

class LookAtSceneObject : public engine::ActionTask {
    Parameter<Handle<GameObject>> target_;
    Parameter<float> speed_{10.0f}, rotationTime_{0.0f};
    Parameter<bool> invert_{false};
    void declare(engine::TaskParameters& p) override {
        p.add("target", target_);
        p.add("speed", speed_);
        p.add("invertForward", invert_);
        p.add("rotationTime", rotationTime_);
    }
    void onUpdate() override {
        GameObject* self = agent();
        const GameObject* target = target_.value().get();
        if (!self || !target) return endAction(false);
        engine::Transform& t = self->transform();
        const Vec3 d = flat(target->transform().position() - t.position());
        turnToward(t, d, invert_.value(), engine::Time::deltaTime() * speed_.value());
        // Creatures turn only about the vertical, so facing is judged on the ground too: a
        // target standing higher or lower is faced all the same.
        Vec3 forward = flat(t.forward());
        if (invert_.value()) forward = forward * -1.0f;
        if (d.length() < 1e-5f || engine::dot(forward.normalized(), d.normalized()) > 0.99f) endAction(true);
    }
};

class MoveAndLookAtSceneObject : public engine::ActionTask {
public:
    float keepDistance = 0.1f;

private:
    Parameter<Handle<GameObject>> target_;
    Parameter<float> speed_{4.0f};
    Parameter<bool> invert_{false};
    bool requested_ = false;
    Vec3 lastRequest_;
    void declare(engine::TaskParameters& p) override {
        p.add("target", target_);
        p.add("speed", speed_);
        p.add("invertForward", invert_);
    }
    void onExecute() override {
        engine::NavMeshAgent* a = agentComponent<engine::NavMeshAgent>();
        const GameObject* target = target_.value().get();
        if (!a || !target) return endAction(false);
        a->setSpeed(speed_.value());
        requested_ = false;
        if (engine::distance(a->transform().position(), target->transform().position()) < a->stoppingDistance() + keepDistance)
            endAction(true);
    }
    void onUpdate() override {
        engine::NavMeshAgent* a = agentComponent<engine::NavMeshAgent>();
        const GameObject* target = target_.value().get();
        if (!a || !target) return endAction(false);
        const Vec3 p = target->transform().position();
        // An agent moved or switched off and on since has forgotten its path: ask again, or
        // it would read as arrived.
        const bool lost = requested_ && !a->pathPending() && !a->hasPath();
        if (!requested_ || lost || !(lastRequest_ == p)) {
            if (a->isOnNavMesh() && !a->setDestination(p)) return endAction(false);
            requested_ = requested_ || a->isOnNavMesh();
        }
        lastRequest_ = p;
        if (a->isOnNavMesh() && !a->pathPending() && a->hasPath() &&
            a->remainingDistance() <= a->stoppingDistance() + keepDistance) {
            // Arrived: the creature stops on the spot (its walk animation ends here), rather
            // than braking on and sliding into its target.
            a->resetPath();
            a->setVelocity({});
            requested_ = false;
            return endAction(true);
        }
        engine::Transform& t = a->transform();
        turnToward(t, flat(a->steeringTarget() - t.position()), invert_.value(), engine::Time::deltaTime() * 10.0f);
    }
    void onStop() override {
        engine::NavMeshAgent* a = agentComponent<engine::NavMeshAgent>();
        if (requested_ && a && a->isActiveAndEnabled() && a->isOnNavMesh()) a->resetPath();
        requested_ = false;
    }
    void onPause() override { onStop(); }
};

class SetNavMeshObstacle : public engine::ActionTask {
    Parameter<bool> active_{false};
    float time_ = 0;
    bool timing_ = false;
    void declare(engine::TaskParameters& p) override { p.add("IsActive", active_); }
    void onExecute() override {
        timing_ = false;
        time_ = 0;
        auto* obstacle = agentComponent<engine::NavMeshObstacle>();
        if (!obstacle) return endAction(true);
        if (active_.value()) {
            if (auto* a = agentComponent<engine::NavMeshAgent>()) a->setEnabled(false);
            obstacle->setEnabled(true);
            return endAction(true);
        }
        timing_ = true;
    }
    void onUpdate() override {
        if (!timing_) return;
        // The carved hole must be gone before the agent is put back on the mesh there.
        time_ += engine::Time::deltaTime();
        if (auto* obstacle = agentComponent<engine::NavMeshObstacle>()) obstacle->setEnabled(false);
        if (time_ > kAgentDelay) {
            if (auto* a = agentComponent<engine::NavMeshAgent>()) a->setEnabled(true);
            endAction(true);
        }
    }
    void onStop() override {
        time_ = 0;
        timing_ = false;
    }
    static constexpr float kAgentDelay = 0.05f;
};

}  // namespace

void registerMovementTasks() {
    engine::TaskTypes::addAction<LookAtSceneObject>("LookAtSceneObject");
    engine::TaskTypes::addAction<MoveAndLookAtSceneObject>("MoveAndLookAtSceneObject");
    engine::TaskTypes::addAction<SetNavMeshObstacle>("SetNavMeshObstacle");
}

}  // namespace game

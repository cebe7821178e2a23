// Tasks on the agent's NavMeshAgent: walking to an object or a point, and stopping.
#include "engine/behaviour/TaskTypes.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine {
namespace {

// Shared walk: asks again whenever the goal moves, succeeds within keepDistance (beyond
// the agent's stopping distance), fails when the agent is lost or the goal refused.
class MoveTo : public ActionTask {
protected:
    Parameter<float> speed_{3.5f};
    Parameter<float> keepDistance_{0.1f};
    virtual bool goal(Vec3& out) const = 0;

    void declareWalk(TaskParameters& p) {
        // A derived declare() has to call this, or graphs could not set the two shared parameters.
        p.add("speed", speed_);
        p.add("keepDistance", keepDistance_);
    }
    void onExecute() override {
        NavMeshAgent* a = agentComponent<NavMeshAgent>();
        if (!a) return endAction(false);
        a->setSpeed(speed_.value());
        // No path is requested yet; start() calls onUpdate in the same frame, and the cleared flag
        // makes it ask there.
        requested_ = false;
    }
    void onUpdate() override {
        NavMeshAgent* a = agentComponent<NavMeshAgent>();
        Vec3 p;
        if (!a || !a->isOnNavMesh() || !goal(p)) return endAction(false);
        // The comparison is exact, so a target that moves at all gets a new request that frame,
        // while a still one keeps its path.
        if (!requested_ || !(p == last_)) {
            if (!a->setDestination(p)) return endAction(false);
            requested_ = true;
            last_ = p;
        }
        // The remaining distance is looked at only once the path is no longer pending. The two
        // margins add up: a stopping distance of 0.5 and keepDistance 0.1 succeed at 0.6 or
        // closer.
        if (!a->pathPending() && a->remainingDistance() <= a->stoppingDistance() + keepDistance_.value())
            endAction(true);
    }
    void onStop() override {
        NavMeshAgent* a = agentComponent<NavMeshAgent>();
        // The path is cleared only if this action requested one, and only while the agent is
        // enabled and on the mesh.
        if (requested_ && a && a->isActiveAndEnabled() && a->isOnNavMesh()) a->resetPath();
        requested_ = false;
    }
    // Pausing leaves the action running but drops its path. As requested_ is cleared too, the
    // first update after resuming asks for the goal again, even if it hasn't moved.
    void onPause() override { onStop(); }

private:
    bool requested_ = false;
    Vec3 last_;
};

class MoveToGameObject : public MoveTo {
    Parameter<Handle<GameObject>> target_;
    void declare(TaskParameters& p) override {
        p.add("target", target_);
        declareWalk(p);
    }
    bool goal(Vec3& out) const override {
        GameObject* t = target_.value().get();
        // An unset or destroyed target makes the walk fail at its next update.
        if (!t) return false;
        out = t->transform().position();
        return true;
    }
};

class MoveToPosition : public MoveTo {
    Parameter<Vec3> position_;
    void declare(TaskParameters& p) override {
        p.add("position", position_);
        declareWalk(p);
    }
    bool goal(Vec3& out) const override {
        out = position_.value();
        return true;
    }
};

class ResetPath : public ActionTask {
    void onExecute() override {
        if (NavMeshAgent* a = agentComponent<NavMeshAgent>()) a->resetPath();
        endAction(true);
    }
};

}  // namespace

void registerNavTasks() {
    TaskTypes::addAction<MoveToGameObject>("MoveToGameObject");
    TaskTypes::addAction<MoveToPosition>("MoveToPosition");
    TaskTypes::addAction<ResetPath>("ResetPath");
}

}  // namespace engine

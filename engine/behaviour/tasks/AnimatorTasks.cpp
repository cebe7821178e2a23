// Tasks that drive the agent's Animator.
#include "engine/anim/Animator.h"
#include "engine/behaviour/TaskTypes.h"

namespace engine {
namespace {

class SetAnimatorBool : public ActionTask {
    Parameter<std::string> parameter_;
    Parameter<bool> value_{true};
    void declare(TaskParameters& p) override {
        p.add("parameter", parameter_);
        p.add("value", value_);
    }
    void onExecute() override {
        // An agent without an Animator is passed over quietly: the action still succeeds, so a
        // sequence goes on.
        if (Animator* a = agentComponent<Animator>()) a->setBool(parameter_.value(), value_.value());
        endAction(true);
    }
};

class SetAnimatorTrigger : public ActionTask {
    Parameter<std::string> parameter_;
    void declare(TaskParameters& p) override { p.add("parameter", parameter_); }
    void onExecute() override {
        if (Animator* a = agentComponent<Animator>()) a->setTrigger(parameter_.value());
        endAction(true);
    }
};

class PlayAnimatorState : public ActionTask {
    Parameter<std::string> state_;
    Parameter<float> crossFade_{0.0f};
    Parameter<bool> wait_{false};
    void declare(TaskParameters& p) override {
        p.add("state", state_);
        p.add("crossFade", crossFade_);
        p.add("wait", wait_);
    }
    void onExecute() override {
        Animator* a = agentComponent<Animator>();
        // Unlike the two setters, playing a state fails when there is no Animator.
        if (!a) return endAction(false);
        a->crossFadeInFixedTime(state_.value(), crossFade_.value());
        // Without wait the action is over here, and start() then skips onUpdate.
        if (!wait_.value()) endAction(true);
    }
    void onUpdate() override {
        const Animator* a = agentComponent<Animator>();
        if (!a) return endAction(false);
        // While another state is current, the fade time is allowed to pass before the wanted state
        // counts as gone. With crossFade 0.25, an update at 0.2 seconds keeps waiting and one at
        // 0.3 ends the action. The small margin matters when crossFade is 0: the update in the
        // starting frame has elapsed time 0, and 0 > 0.0001 is false, so the action doesn't end
        // before the Animator has had a frame to switch.
        const AnimatorStateInfo now = a->currentStateInfo();
        // Played once: it is the current state with a full cycle behind it, or it has gone.
        if (now.isName(state_.value()) ? now.normalizedTime >= 1.0f : elapsedTime() > crossFade_.value() + 0.0001f)
            endAction(true);
    }
};

}  // namespace

void registerAnimatorTasks() {
    TaskTypes::addAction<SetAnimatorBool>("SetAnimatorBool");
    TaskTypes::addAction<SetAnimatorTrigger>("SetAnimatorTrigger");
    TaskTypes::addAction<PlayAnimatorState>("PlayAnimatorState");
}

}  // namespace engine

/*
 * Carries a graph task from authored JSON to a running action. Loading fills declared parameters
 * by name, binding ties them to an agent and blackboard, and both first make sure the declarations
 * exist. An action's status then decides which of its hooks may still run.
 */
#include "engine/behaviour/Task.h"

#include "engine/behaviour/Blackboard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Task::ensureDeclared() {
    // The virtual declare() cannot reach the derived class from a base constructor, so it waits
    // for first use. The flag keeps a second call from appending every parameter again.
    if (declared_) return;
    declared_ = true;
    declare(params_);
}

bool Task::load(const Json& j, const std::string& where) {
    ensureDeclared();
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type" || key == "invert") continue;
        ParameterBase* target = nullptr;
        for (auto& [name, p] : params_.list())
            if (key == name) target = p;
        if (!target) {
            Log::warning(where + ": task " + typeName_ + " has no parameter " + key);
            continue;
        }
        if (!target->load(*it)) {
            Log::error(where + ": task " + typeName_ + " parameter " + key + " has a value of the wrong kind");
            ok = false;
        }
    }
    return ok;
}

void Task::bind(GameObject& agent, Blackboard* blackboard) {
    ensureDeclared();
    agent_ = Handle<GameObject>(&agent);
    blackboard_ = Handle<Blackboard>(blackboard);
    for (auto& [name, p] : params_.list()) {
        p->bind(blackboard, agent);
        if (p->isBound() && (!blackboard || !blackboard->has(p->variableName())))
            Log::warning(agent.path() + ": task " + typeName_ + " parameter " + name + " is bound to a missing variable " +
                         p->variableName());
    }
    onBind();
}

ActionTask::Status ActionTask::start() {
    status_ = Status::Running;
    elapsed_ = 0;
    onExecute();
    // An action that ended in onExecute gets no update; otherwise its first update sees an elapsed
    // time of 0.
    if (status_ == Status::Running) onUpdate();
    return status_;
}

ActionTask::Status ActionTask::tick(float dt) {
    if (status_ != Status::Running) return status_;
    elapsed_ += dt;
    onUpdate();
    return status_;
}

void ActionTask::endAction(bool success) {
    if (status_ != Status::Running) return;
    // The status changes before onStop, so a further endAction from there returns at once and the
    // first result stands.
    status_ = success ? Status::Success : Status::Failure;
    onStop();
}

void ActionTask::interrupt() {
    if (status_ != Status::Running) return;
    status_ = Status::Idle;
    onStop();
}

void ActionTask::pause() {
    if (status_ == Status::Running) onPause();
}

}  // namespace engine

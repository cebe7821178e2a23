// Tasks of behaviour graphs. Every task declares its parameters by name (so graphs can set
// or bind them) and sees the object that owns the graph (its agent) and its blackboard.
//
// Action tasks run over frames:
//   onExecute  when the action starts (may end it at once)
//   onUpdate   every frame while it runs, also in the frame it started
//   onStop     when it ends for any reason: by endAction, or interrupted by the graph
//   onPause    when the graph is paused while it runs
// elapsedTime() is the graph time since the action started; endAction(true/false) ends it
// with success or failure (ending without a result counts as success).
//
// Condition tasks answer one check; "invert": true in the graph turns the answer round.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/behaviour/Parameter.h"
#include "engine/core/Handle.h"
#include "engine/core/Json.h"

namespace engine {

class Blackboard;
class GameObject;
class GraphOwner;

// The parameters a task declares, by their authored names.
class TaskParameters {
public:
    void add(const char* name, ParameterBase& p) { list_.emplace_back(name, &p); }
    const std::vector<std::pair<const char*, ParameterBase*>>& list() const { return list_; }

private:
    std::vector<std::pair<const char*, ParameterBase*>> list_;
};

class Task {
public:
    virtual ~Task() = default;

    // The graph's owner object (the agent) and its blackboard (null until bound).
    GameObject* agent() const { return agent_.get(); }
    Blackboard* blackboard() const { return blackboard_.get(); }
    // The component of type C on the agent (a task "on the navigation agent" takes its agent so).
    template <class C>
    C* agentComponent() const {
        GameObject* a = agent();
        return a ? a->getComponent<C>() : nullptr;
    }
    const std::string& typeName() const { return typeName_; }

    // Graph loading: reads the authored parameters (unknown names are logged).
    bool load(const Json& j, const std::string& where);
    // Graph start: binds parameters to the owner's blackboard, then onBind.
    void bind(GameObject& agent, Blackboard* blackboard);

protected:
    virtual void declare(TaskParameters& /*params*/) {}
    // After binding (looks-ups of components that stay for the graph's life).
    virtual void onBind() {}

private:
    friend class TaskTypes;
    std::string typeName_;
    Handle<GameObject> agent_;
    Handle<Blackboard> blackboard_;
    TaskParameters params_;
    bool declared_ = false;
    void ensureDeclared();
};

class ActionTask : public Task {
public:
    enum class Status { Idle, Running, Success, Failure };

    // Graph side.
    Status start();
    Status tick(float dt);
    // Ends a running action from outside (leaving its state, stopping the graph).
    void interrupt();
    void pause();
    Status status() const { return status_; }
    bool isRunning() const { return status_ == Status::Running; }

protected:
    virtual void onExecute() {}
    virtual void onUpdate() {}
    virtual void onStop() {}
    virtual void onPause() {}

    void endAction(bool success = true);
    float elapsedTime() const { return static_cast<float>(elapsed_); }

private:
    Status status_ = Status::Idle;
    double elapsed_ = 0;
};

class ConditionTask : public Task {
public:
    bool invert = false;
    bool check() { return onCheck() != invert; }

protected:
    virtual bool onCheck() = 0;
};

}  // namespace engine

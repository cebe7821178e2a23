// State-machine graphs of tasks: the behaviour of an enemy. Each state runs its action
// tasks (one after another, all at once, or racing) or a nested state machine; its
// transitions follow the result of the state and condition tasks.
//
// Graph files ("Behaviour/<Name>"):
//   { "variables": { "Damage": 6.0 },            // blackboard defaults (added when missing)
//     "start": "FindTarget",
//     "anyState": [ { "to": "Dead", "conditions": [ {"type": "CheckBool", "value": {"bind": "IsDead"}} ] } ],
//     "states": [
//       { "name": "Chase", "mode": "sequence" | "parallel" | "race",
//         "actions": [ { "type": "MoveToGameObject", "target": {"bind": "Character"} } ],
//         "transitions": [
//           { "to": "Strike", "on": "success" },                 // when the actions succeeded
//           { "to": "Idle", "on": "failure" },                   // ... failed
//           { "to": "Idle", "conditions": [ ... ], "any": false } // whenever the conditions hold
//         ],
//         "random": false },                                     // try transitions in random order
//       { "name": "Fight", "graph": "GoblinFight" },             // a nested machine from a file
//       { "name": "Combo", "machine": { "start": "...", "states": [ ... ] } },  // ... or inline
//       { "name": "Done", "final": true } ] }
//
// A transition without "on" is tried every frame while the state runs (and interrupts
// it); with "on" only once the state has finished that way ("finish" for either). One
// with neither conditions nor "on" is taken when the state finishes. A state without
// actions finishes at once with success. A nested machine's state finishes when the nested
// machine reaches a final state that has finished; the whole machine finishes so too.
// Any-state transitions are tried first and never lead into the state already running.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour/Task.h"
#include "engine/core/Json.h"

namespace engine {

class Blackboard;
class GameObject;

class StateMachine {
public:
    enum class Status { Idle, Running, Success, Failure };
    ~StateMachine();

    // Builds a machine from its description; problems are logged against `where`.
    // nullptr when the description has no usable states.
    static std::unique_ptr<StateMachine> build(const Json& description, const std::string& where, int depth = 0);
    // Builds the machine of the graph file "Behaviour/<name>"; nullptr (logged) when missing.
    static std::unique_ptr<StateMachine> load(std::string_view name, int depth = 0);

    // Blackboard defaults of the description ("variables"), added to `blackboard` when missing.
    void addDefaults(Blackboard& blackboard) const;
    void bind(GameObject& agent, Blackboard* blackboard);

    // Starts from the start state, or resumes when paused.
    void start();
    void update(float dt);
    void pause();
    void stop();

    Status status() const { return status_; }
    bool isRunning() const { return status_ == Status::Running && !paused_; }
    bool isPaused() const { return paused_; }
    // The running state's name ("" when idle), and with nested machines "Outer/Inner".
    std::string_view currentStateName() const;
    std::string currentStatePath() const;
    // The nested machine of the running state, if it has one.
    const StateMachine* currentSubMachine() const;

private:
    enum class Mode { Sequence, Parallel, Race };
    enum class On { Always, Finish, Success, Failure };
    struct Transition {
        int to = -1;
        On on = On::Always;
        bool any = false;  // one condition is enough
        std::vector<std::unique_ptr<ConditionTask>> conditions;
    };
    struct State {
        std::string name;
        Mode mode = Mode::Sequence;
        bool final = false;
        bool randomOrder = false;
        std::vector<std::unique_ptr<ActionTask>> actions;
        std::unique_ptr<StateMachine> sub;
        std::vector<Transition> transitions;
        // Run time.
        std::size_t next = 0;  // sequence: the action running
        bool finished = false;
        bool succeeded = false;
    };

    StateMachine() = default;
    bool readTransitions(const Json& list, std::vector<Transition>& out, const std::string& where);
    void enter(int index);
    void leave();
    void runSequenceFrom(State& s);
    void settleGroup(State& s);
    void tickState(State& s, float dt);
    bool passes(const Transition& t, const State& s) const;
    int chooseTransition(State& s);
    void checkFinal();

    std::vector<State> states_;
    std::vector<Transition> anyState_;
    std::vector<std::string> stateNames_;  // for resolving targets while building
    Json defaults_;
    int start_ = 0;
    int current_ = -1;
    Status status_ = Status::Idle;
    bool paused_ = false;
    bool warnedLoop_ = false;
    std::vector<int> order_;  // scratch for random transition order
};

}  // namespace engine

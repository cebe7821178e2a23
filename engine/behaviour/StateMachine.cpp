/*
 * Builds state machines from JSON and runs them. build reads states, tasks and transitions, and
 * nests further machines through load or itself; addDefaults and bind then connect the whole tree
 * to one object and blackboard. start enters the start state, and each update ticks the current
 * state, then follows passing transitions through leave and enter. A state records its outcome in
 * finished and succeeded, which transitions test and which a final state turns into the machine's
 * status. A nested machine's status becomes the outcome of the state holding it.
 */
#include "engine/behaviour/StateMachine.h"

#include "engine/behaviour/Blackboard.h"
#include "engine/behaviour/TaskTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {
namespace {
// Depth starts at the caller's value and grows by one per nested machine, so a graph that includes
// itself ends in an error instead of endless recursion.
constexpr int kMaxNesting = 8;
constexpr int kMaxHopsPerFrame = 8;
}  // namespace

StateMachine::~StateMachine() = default;

std::unique_ptr<StateMachine> StateMachine::load(std::string_view name, int depth) {
    const Json* json = Engine::get().resources().json("Behaviour/" + std::string(name));
    if (!json) {
        Log::error("Behaviour graph not found: " + std::string(name));
        return nullptr;
    }
    return build(*json, "Behaviour/" + std::string(name), depth);
}

// Needs stateNames_ to be complete, since targets are stored as indices into it. Returns false
// only when the input is not a list; bad transitions are logged and left out. If two states share
// a name, the later one is the target.
bool StateMachine::readTransitions(const Json& list, std::vector<Transition>& out, const std::string& where) {
    if (!list.is_array()) return false;
    for (const Json& tj : list) {
        Transition t;
        std::string to, on;
        readField(tj, "to", to);
        for (std::size_t i = 0; i < stateNames_.size(); ++i)
            if (stateNames_[i] == to) t.to = static_cast<int>(i);
        if (t.to < 0) {
            Log::error(where + ": a transition leads to a missing state " + to);
            continue;
        }
        if (readField(tj, "on", on)) {
            if (on == "success") t.on = On::Success;
            else if (on == "failure") t.on = On::Failure;
            else if (on == "finish") t.on = On::Finish;
            else Log::error(where + ": transition to " + to + " has an unknown \"on\": " + on);
        }
        readField(tj, "any", t.any);
        // Both spellings may appear together: the single "condition" is appended to the
        // "conditions" list.
        Json conds = Json::array();
        if (auto c = tj.find("conditions"); c != tj.end() && c->is_array()) conds = *c;
        if (auto c = tj.find("condition"); c != tj.end() && c->is_object()) conds.push_back(*c);
        bool ok = true;
        for (const Json& cj : conds) {
            std::string type;
            readField(cj, "type", type);
            auto cond = TaskTypes::createCondition(type);
            if (!cond) {
                Log::error(where + ": unknown condition task " + type);
                // One unknown condition drops the whole transition; keeping it without that test
                // could let it pass too easily.
                ok = false;
                break;
            }
            readField(cj, "invert", cond->invert);
            cond->load(cj, where);
            t.conditions.push_back(std::move(cond));
        }
        if (!ok) continue;
        // With no conditions, On::Always would pass on every check and leave the state at once, so
        // such a transition waits for the state to finish.
        if (t.conditions.empty() && t.on == On::Always) t.on = On::Finish;
        out.push_back(std::move(t));
    }
    return true;
}

std::unique_ptr<StateMachine> StateMachine::build(const Json& desc, const std::string& where, int depth) {
    if (depth > kMaxNesting) {
        Log::error(where + ": state machines nested too deep");
        return nullptr;
    }
    if (!desc.is_object() || !desc.contains("states") || !desc["states"].is_array()) {
        Log::error(where + ": a behaviour graph needs a list of states");
        return nullptr;
    }
    std::unique_ptr<StateMachine> m(new StateMachine());
    if (auto v = desc.find("variables"); v != desc.end() && v->is_object()) m->defaults_ = *v;
    // Collects all names first, so that a transition can lead to a state further down the list.
    for (const Json& sj : desc["states"]) {
        std::string name;
        readField(sj, "name", name);
        m->stateNames_.push_back(name);
    }
    for (const Json& sj : desc["states"]) {
        State s;
        readField(sj, "name", s.name);
        readField(sj, "final", s.final);
        readField(sj, "random", s.randomOrder);
        std::string mode;
        if (readField(sj, "mode", mode)) {
            if (mode == "parallel") s.mode = Mode::Parallel;
            else if (mode == "race") s.mode = Mode::Race;
            else if (mode != "sequence") Log::error(where + ": state " + s.name + " has an unknown mode " + mode);
        }
        if (auto a = sj.find("actions"); a != sj.end() && a->is_array())
            for (const Json& aj : *a) {
                std::string type;
                readField(aj, "type", type);
                auto action = TaskTypes::createAction(type);
                if (!action) {
                    Log::error(where + ": state " + s.name + " uses an unknown action task " + type);
                    // Only this action is skipped. A state left with no actions and no nested
                    // machine finishes successfully on entry.
                    continue;
                }
                action->load(aj, where);
                s.actions.push_back(std::move(action));
            }
        std::string subName;
        // "graph" takes precedence over an inline "machine". If the nested build fails, sub stays
        // null and the state runs its own actions instead.
        if (readField(sj, "graph", subName)) s.sub = load(subName, depth + 1);
        else if (auto inner = sj.find("machine"); inner != sj.end()) s.sub = build(*inner, where + "/" + s.name, depth + 1);
        if (auto t = sj.find("transitions"); t != sj.end()) m->readTransitions(*t, s.transitions, where);
        m->states_.push_back(std::move(s));
    }
    if (m->states_.empty()) {
        Log::error(where + ": a behaviour graph needs at least one state");
        return nullptr;
    }
    if (auto any = desc.find("anyState"); any != desc.end()) m->readTransitions(*any, m->anyState_, where);
    std::string start;
    if (readField(desc, "start", start)) {
        m->start_ = -1;
        for (std::size_t i = 0; i < m->states_.size(); ++i)
            if (m->states_[i].name == start) m->start_ = static_cast<int>(i);
        // An unknown start name is logged and falls back to the first state, so the graph still
        // runs.
        if (m->start_ < 0) {
            Log::error(where + ": the start state " + start + " does not exist");
            m->start_ = 0;
        }
    }
    return m;
}

// Values already on the blackboard win over defaults. Nested machines come after their parent, so
// if the parent adds "Hits" as 0 and a nested machine has 5, it stays 0.
void StateMachine::addDefaults(Blackboard& blackboard) const {
    if (!defaults_.is_object()) return;
    Json missing = Json::object();
    for (auto it = defaults_.begin(); it != defaults_.end(); ++it)
        if (!blackboard.has(it.key())) missing[it.key()] = *it;
    if (!missing.empty()) blackboard.load(Json{{"variables", missing}});
    for (const State& s : states_)
        if (s.sub) s.sub->addDefaults(blackboard);
}

// Nested machines get the same agent and blackboard, so variables are shared across all levels.
void StateMachine::bind(GameObject& agent, Blackboard* blackboard) {
    for (State& s : states_) {
        for (auto& a : s.actions) a->bind(agent, blackboard);
        for (auto& t : s.transitions)
            for (auto& c : t.conditions) c->bind(agent, blackboard);
        if (s.sub) s.sub->bind(agent, blackboard);
    }
    for (auto& t : anyState_)
        for (auto& c : t.conditions) c->bind(agent, blackboard);
}

void StateMachine::start() {
    // Resuming passes down to the nested machine of the current state and enters nothing anew.
    if (paused_) {
        paused_ = false;
        if (current_ >= 0 && states_[static_cast<std::size_t>(current_)].sub)
            states_[static_cast<std::size_t>(current_)].sub->start();
        return;
    }
    if (status_ == Status::Running) return;
    status_ = Status::Running;
    enter(start_);
    // A final start state whose work is done on entry ends the graph here, before any update.
    checkFinal();
}

// The status stays Running while paused; paused_ alone holds back update and tells start to
// resume.
void StateMachine::pause() {
    if (status_ != Status::Running || paused_) return;
    paused_ = true;
    if (current_ < 0) return;
    State& s = states_[static_cast<std::size_t>(current_)];
    for (auto& a : s.actions) a->pause();
    if (s.sub) s.sub->pause();
}

void StateMachine::stop() {
    // Must run before current_ is reset, as leave uses it to find what to interrupt.
    leave();
    current_ = -1;
    status_ = Status::Idle;
    paused_ = false;
}

// Starts actions one after another until one keeps running, so instant ones take no extra frame.
// If the first two of three succeed at once and the third runs, next goes from 0 to 2 and stays
// there for tickState. A failure ends the state and the remaining actions are not started.
void StateMachine::runSequenceFrom(State& s) {
    while (s.next < s.actions.size()) {
        const ActionTask::Status r = s.actions[s.next]->start();
        if (r == ActionTask::Status::Running) return;
        if (r == ActionTask::Status::Failure) {
            s.finished = true;
            s.succeeded = false;
            return;
        }
        ++s.next;
    }
    s.finished = true;
    s.succeeded = true;
}

// Parallel and race groups: finished when all (race: any) actions have ended.
void StateMachine::settleGroup(State& s) {
    bool allDone = true, anyDone = false, anyFailed = false, firstResult = true;
    bool firstFound = false;
    for (auto& a : s.actions) {
        const ActionTask::Status st = a->status();
        if (st == ActionTask::Status::Running || st == ActionTask::Status::Idle) {
            allDone = false;
            continue;
        }
        anyDone = true;
        if (st == ActionTask::Status::Failure) anyFailed = true;
        // Remembers the first ended action in list order, not in time: if the second fails and the
        // third succeeds in the same tick, a race counts as failed.
        if (!firstFound) {
            firstFound = true;
            firstResult = st == ActionTask::Status::Success;
        }
    }
    // A race ends with its first finisher and interrupts the rest. A parallel group waits for
    // every action even after one has failed, and then fails as a whole.
    if (s.mode == Mode::Race && anyDone) {
        for (auto& a : s.actions) a->interrupt();
        s.finished = true;
        s.succeeded = firstResult;
    } else if (allDone) {
        s.finished = true;
        s.succeeded = !anyFailed;
    }
}

void StateMachine::enter(int index) {
    current_ = index;
    State& s = states_[static_cast<std::size_t>(index)];
    s.finished = false;
    s.succeeded = false;
    s.next = 0;
    if (s.sub) {
        // Puts the nested machine back to Idle, because start would resume a paused one and ignore
        // a running one.
        s.sub->stop();
        s.sub->start();
        if (s.sub->status() == Status::Success || s.sub->status() == Status::Failure) {
            s.finished = true;
            s.succeeded = s.sub->status() == Status::Success;
        }
        // A state with a nested machine does not start its own actions.
        return;
    }
    if (s.actions.empty()) {
        s.finished = true;
        s.succeeded = true;
        return;
    }
    if (s.mode == Mode::Sequence) {
        runSequenceFrom(s);
        return;
    }
    for (auto& a : s.actions) a->start();
    // Settles right away, so a group whose actions end on start is finished in the same frame.
    settleGroup(s);
}

// Leaves current_ as it is; the caller must set it next, through enter or stop.
void StateMachine::leave() {
    if (current_ < 0) return;
    State& s = states_[static_cast<std::size_t>(current_)];
    for (auto& a : s.actions) a->interrupt();
    if (s.sub) s.sub->stop();
}

void StateMachine::tickState(State& s, float dt) {
    // A finished state does no more work but stays current until a transition passes.
    if (s.finished) return;
    if (s.sub) {
        s.sub->update(dt);
        if (s.sub->status() == Status::Success || s.sub->status() == Status::Failure) {
            s.finished = true;
            s.succeeded = s.sub->status() == Status::Success;
        }
        return;
    }
    if (s.mode == Mode::Sequence) {
        // next is a valid index here: an empty sequence or one past its last action is already
        // marked finished.
        ActionTask& a = *s.actions[s.next];
        const ActionTask::Status r = a.tick(dt);
        if (r == ActionTask::Status::Failure) {
            s.finished = true;
            s.succeeded = false;
        } else if (r == ActionTask::Status::Success) {
            ++s.next;
            // Starts the following action in the same frame; its first tick comes with the next
            // update.
            runSequenceFrom(s);
        }
        return;
    }
    for (auto& a : s.actions) a->tick(dt);
    settleGroup(s);
}

// The outcome is tested first, so conditions are not checked while a required outcome is missing.
// succeeded counts only once finished is set.
bool StateMachine::passes(const Transition& t, const State& s) const {
    switch (t.on) {
        case On::Always: break;
        case On::Finish:
            if (!s.finished) return false;
            break;
        case On::Success:
            if (!s.finished || !s.succeeded) return false;
            break;
        case On::Failure:
            if (!s.finished || s.succeeded) return false;
            break;
    }
    if (t.conditions.empty()) return true;
    if (t.any) {
        for (auto& c : t.conditions)
            if (c->check()) return true;
        return false;
    }
    for (auto& c : t.conditions)
        if (!c->check()) return false;
    return true;
}

int StateMachine::chooseTransition(State& s) {
    // Transitions from any state go first, in authored order. Those leading to the current state
    // are skipped, or a lasting condition would restart it over and over; a state's own
    // transitions may lead back to itself.
    for (auto& t : anyState_)
        if (t.to != current_ && passes(t, s)) return t.to;
    order_.resize(s.transitions.size());
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
    // Shuffles from the back: with three transitions, i runs 3, 2 and swaps slot 2, then slot 1,
    // with a randomly chosen one. The first that passes in this order wins.
    if (s.randomOrder)
        for (std::size_t i = order_.size(); i > 1; --i)
            std::swap(order_[i - 1], order_[static_cast<std::size_t>(Random::range(0, static_cast<int>(i)))]);
    for (int i : order_) {
        const Transition& t = s.transitions[static_cast<std::size_t>(i)];
        if (passes(t, s)) return t.to;
    }
    return -1;
}

// Only a final state ends the machine; any other finished state leaves it Running.
void StateMachine::checkFinal() {
    if (current_ < 0) return;
    const State& s = states_[static_cast<std::size_t>(current_)];
    if (s.final && s.finished) status_ = s.succeeded ? Status::Success : Status::Failure;
}

void StateMachine::update(float dt) {
    if (status_ != Status::Running || paused_ || current_ < 0) return;
    tickState(states_[static_cast<std::size_t>(current_)], dt);
    // Follows several transitions in one frame, so states that finish on entry cause no delay.
    // Eight changes are allowed; a ninth is put off to the next update, with a warning logged once
    // per machine.
    for (int hop = 0;; ++hop) {
        State& s = states_[static_cast<std::size_t>(current_)];
        // A final state is not left through transitions, not even those from any state.
        if (s.final) break;
        const int to = chooseTransition(s);
        if (to < 0) break;
        if (hop == kMaxHopsPerFrame) {
            if (!warnedLoop_) Log::warning("Behaviour graph keeps changing state within a frame at " + s.name);
            warnedLoop_ = true;
            break;
        }
        leave();
        enter(to);
        if (status_ != Status::Running) return;  // a task stopped the graph
    }
    checkFinal();
}

// The view points at the state's own name, so it must not outlive the machine.
std::string_view StateMachine::currentStateName() const {
    return current_ < 0 ? std::string_view{} : std::string_view(states_[static_cast<std::size_t>(current_)].name);
}

// Joins the names of nested current states: "Combat" whose machine is in "Attack" gives
// "Combat/Attack".
std::string StateMachine::currentStatePath() const {
    if (current_ < 0) return {};
    const State& s = states_[static_cast<std::size_t>(current_)];
    std::string path = s.name;
    if (s.sub && s.sub->current_ >= 0) {
        path += '/';
        path += s.sub->currentStatePath();
    }
    return path;
}

const StateMachine* StateMachine::currentSubMachine() const {
    return current_ < 0 ? nullptr : states_[static_cast<std::size_t>(current_)].sub.get();
}

}  // namespace engine

// Behaviours attached to animator states (by class name in the controller's "behaviours"
// list). Each animator gets its own instances, told when their state is entered, updated
// and left. Types register by name, like components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Animator;

struct AnimatorStateInfo {
    std::string_view name;        // empty when the animator has no controller
    float normalizedTime = 0;     // time / length; keeps growing past 1 (the loop count)
    float length = 0;             // seconds
    bool loop = false;
    bool isName(std::string_view n) const { return !name.empty() && name == n; }
};

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void onStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void onStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void onStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

class StateBehaviourTypes {
public:
    template <class T>
    static void add(std::string name) {
        addFactory(std::move(name), [] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); });
    }
    // A new behaviour of the named type, or nullptr (logged) when the name is unknown.
    static std::unique_ptr<StateMachineBehaviour> create(std::string_view name);

private:
    static void addFactory(std::string name, std::function<std::unique_ptr<StateMachineBehaviour>()> factory);
};

}  // namespace engine

// Action and condition task types by name, so graph files can name them. The engine's
// generic tasks register themselves (registerGenericTasks); the game adds its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/behaviour/Task.h"

namespace engine {

class TaskTypes {
public:
    template <class T>
    static void addAction(std::string name) {
        static_assert(std::is_base_of_v<ActionTask, T>);
        addActionFactory(std::move(name), [] { return std::unique_ptr<ActionTask>(std::make_unique<T>()); });
    }
    template <class T>
    static void addCondition(std::string name) {
        static_assert(std::is_base_of_v<ConditionTask, T>);
        addConditionFactory(std::move(name), [] { return std::unique_ptr<ConditionTask>(std::make_unique<T>()); });
    }

    // A new task of the named type, or nullptr when the name is unknown (the caller logs).
    static std::unique_ptr<ActionTask> createAction(std::string_view name);
    static std::unique_ptr<ConditionTask> createCondition(std::string_view name);

private:
    static void addActionFactory(std::string name, std::function<std::unique_ptr<ActionTask>()> f);
    static void addConditionFactory(std::string name, std::function<std::unique_ptr<ConditionTask>()> f);
};

}  // namespace engine

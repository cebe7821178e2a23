/*
 * Keeps one name-to-factory map for actions and one for conditions, and stamps each new task with
 * the name it was requested by. That name later identifies the task in log messages.
 */
#include "engine/behaviour/TaskTypes.h"

#include <map>

namespace engine {
namespace {
template <class T>
using Factories = std::map<std::string, std::function<std::unique_ptr<T>()>, std::less<>>;

Factories<ActionTask>& actions() {
    // Built on first call, so registration works whatever the order of static initialisation.
    static Factories<ActionTask> f;
    return f;
}
Factories<ConditionTask>& conditions() {
    static Factories<ConditionTask> f;
    return f;
}
}  // namespace

void TaskTypes::addActionFactory(std::string name, std::function<std::unique_ptr<ActionTask>()> f) {
    // Registering a name again replaces its earlier factory.
    actions()[std::move(name)] = std::move(f);
}

void TaskTypes::addConditionFactory(std::string name, std::function<std::unique_ptr<ConditionTask>()> f) {
    conditions()[std::move(name)] = std::move(f);
}

std::unique_ptr<ActionTask> TaskTypes::createAction(std::string_view name) {
    auto it = actions().find(name);
    if (it == actions().end()) return nullptr;
    auto t = it->second();
    t->typeName_ = std::string(name);
    return t;
}

std::unique_ptr<ConditionTask> TaskTypes::createCondition(std::string_view name) {
    auto it = conditions().find(name);
    if (it == conditions().end()) return nullptr;
    auto t = it->second();
    t->typeName_ = std::string(name);
    return t;
}

}  // namespace engine

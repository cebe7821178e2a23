/*
 * Keeps a process-wide table from class name to factory, filled by `addFactory` and read by
 * `create`, which makes a new instance per call.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, std::function<std::unique_ptr<StateMachineBehaviour>()>, std::less<>>& factories() {
    // Built on first call, so types can register during static initialisation whatever the order
    // of source files.
    static std::map<std::string, std::function<std::unique_ptr<StateMachineBehaviour>()>, std::less<>> f;
    return f;
}
}  // namespace

void StateBehaviourTypes::addFactory(std::string name, std::function<std::unique_ptr<StateMachineBehaviour>()> factory) {
    // Registering a name again replaces its earlier factory.
    factories()[std::move(name)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateBehaviourTypes::create(std::string_view name) {
    auto it = factories().find(name);
    if (it == factories().end()) {
        Log::error("Unknown animator state behaviour: " + std::string(name));
        return nullptr;
    }
    return it->second();
}

}  // namespace engine

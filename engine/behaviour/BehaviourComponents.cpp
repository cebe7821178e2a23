/*
 * Links the type names "Blackboard" and "GraphOwner" to their component classes in one call, then
 * runs the registration of the generic tasks.
 */
#include "engine/behaviour/BehaviourComponents.h"

#include "engine/behaviour/Blackboard.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/behaviour/tasks/GenericTasks.h"
#include "engine/core/ComponentTypes.h"

namespace engine {

void registerBehaviourComponents() {
    ComponentTypes::add<Blackboard>("Blackboard");
    ComponentTypes::add<GraphOwner>("GraphOwner");
    registerGenericTasks();
}

}  // namespace engine

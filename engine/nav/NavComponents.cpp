/*
 * Ties four navigation component classes to the names content uses; the names are string literals,
 * so renaming a class does not change them.
 */
#include "engine/nav/NavComponents.h"

#include "engine/core/ComponentTypes.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

void registerNavComponents() {
    ComponentTypes::add<NavMeshSurface>("NavMeshSurface");
    ComponentTypes::add<NavMeshSource>("NavMeshSource");
    ComponentTypes::add<NavMeshAgent>("NavMeshAgent");
    ComponentTypes::add<NavMeshObstacle>("NavMeshObstacle");
}

}  // namespace engine

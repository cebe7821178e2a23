/*
 * Gathers the registration functions of the separate task files behind one call, so they need no
 * header of their own.
 */
#include "engine/behaviour/tasks/GenericTasks.h"

namespace engine {

void registerFlowTasks();
void registerVariableTasks();
void registerConditionTasks();
void registerAnimatorTasks();
void registerNavTasks();

void registerGenericTasks() {
    registerFlowTasks();
    registerVariableTasks();
    registerConditionTasks();
    registerAnimatorTasks();
    registerNavTasks();
}

}  // namespace engine

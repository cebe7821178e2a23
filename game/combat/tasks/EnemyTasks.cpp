/*
 * Gathers the registration of the enemies' graph tasks and animator-state behaviours behind one
 * call, registerEnemyTasks.
 */
#include "game/combat/tasks/EnemyTasks.h"

#include "game/combat/tasks/EnemyStateBehaviours.h"

namespace game {

// Declared here rather than in a header; a changed name or signature must be matched at the
// definition, or linking fails.
void registerStrikeTasks();
void registerMovementTasks();
void registerFlowTasks();
void registerSpawnTasks();

void registerEnemyTasks() {
    registerStrikeTasks();
    registerMovementTasks();
    registerFlowTasks();
    registerSpawnTasks();
    // The string is the name an animator's "behaviours" list uses, so renaming the class alone
    // leaves that data valid.
    engine::StateBehaviourTypes::add<StateCasting>("StateCasting");
    engine::StateBehaviourTypes::add<StateFindTarget>("StateFindTarget");
    engine::StateBehaviourTypes::add<StateFireGolemAOE>("StateFireGolemAOE");
    engine::StateBehaviourTypes::add<StateFollowTarget>("StateFollowTarget");
    engine::StateBehaviourTypes::add<StateMeleeAttack>("StateMeleeAttack");
    engine::StateBehaviourTypes::add<StateHunterBossRangedAttack>("StateHunterBossRangedAttack");
    engine::StateBehaviourTypes::add<StateWarriorBossCritical>("StateWarriorBossCritical");
    engine::StateBehaviourTypes::add<StateWarriorBossMeleeAttack>("StateWarriorBossMeleeAttack");
}

}  // namespace game

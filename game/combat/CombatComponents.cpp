/*
 * Ties each combat component class to the name by which scene and template data refer to it, then
 * hands over to the fight display and enemy task registrations.
 */
#include "game/combat/CombatComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyGenerator.h"
#include "game/combat/EnemyImmune.h"
#include "game/combat/Fight.h"
#include "game/combat/FightRoster.h"
#include "game/combat/HeroFight.h"
#include "game/combat/RangedObject.h"
#include "game/combat/hud/HudComponents.h"
#include "game/combat/tasks/EnemyTasks.h"

namespace game {

void registerCombatComponents() {
    // The string is the lookup key and is independent of the class name: renaming the class is
    // harmless, while changing the string breaks data that still uses the old one.
    engine::ComponentTypes::add<Enemy>("Enemy");
    engine::ComponentTypes::add<EnemyFrostImmune>("EnemyFrostImmune");
    engine::ComponentTypes::add<EnemyMagicImmune>("EnemyMagicImmune");
    engine::ComponentTypes::add<EnemyPhysicImmune>("EnemyPhysicImmune");
    engine::ComponentTypes::add<EnemyGenerator>("EnemyGenerator");
    engine::ComponentTypes::add<FightRoster>("FightRoster");
    engine::ComponentTypes::add<Fight>("Fight");
    engine::ComponentTypes::add<HeroFight>("HeroFight");
    engine::ComponentTypes::add<RangedObject>("RangedObject");
    registerHudComponents();
    registerEnemyTasks();
}

}  // namespace game

#include "game/combat/CombatComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/combat/AutoDestroy.h"
#include "game/combat/CharacterBar.h"
#include "game/combat/Damage.h"
#include "game/combat/PoolManager.h"

namespace game {

void registerCombatComponents() {
    engine::ComponentTypes::add<PoolManager>("PoolManager");
    engine::ComponentTypes::add<AutoDestroy>("AutoDestroy");
    engine::ComponentTypes::add<CharacterBar>("CharacterBar");
    engine::ComponentTypes::add<Damage>("Damage");
}

}  // namespace game

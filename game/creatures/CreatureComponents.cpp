/*
 * Binds the component names used in content to their C++ types; the strings must match the content
 * exactly, and registration must come before content naming them is loaded.
 */
#include "game/creatures/CreatureComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/creatures/AutoDestroy.h"
#include "game/creatures/CharacterBar.h"
#include "game/creatures/Damage.h"
#include "game/creatures/PoolManager.h"

namespace game {

void registerCreatureComponents() {
    engine::ComponentTypes::add<PoolManager>("PoolManager");
    engine::ComponentTypes::add<AutoDestroy>("AutoDestroy");
    engine::ComponentTypes::add<CharacterBar>("CharacterBar");
    engine::ComponentTypes::add<Damage>("Damage");
}

}  // namespace game

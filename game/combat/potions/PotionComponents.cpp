/*
 * Makes the cooldown row and its indicators known to the engine's component registry, each under
 * its own class name.
 */
#include "game/combat/potions/PotionComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/combat/potions/PanelUseCooldown.h"
#include "game/combat/potions/UseCooldownItem.h"

namespace game {

void registerPotionComponents() {
    engine::ComponentTypes::add<PanelUseCooldown>("PanelUseCooldown");
    engine::ComponentTypes::add<UseCooldownItem>("UseCooldownItem");
}

}  // namespace game

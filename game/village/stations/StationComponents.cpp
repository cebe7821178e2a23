/*
 * Ties each station panel and each tappable station object to the text name by which content
 * refers to it, so a renamed string here breaks that content.
 */
#include "game/village/stations/StationComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/village/stations/PanelStation.h"
#include "game/village/stations/StationTap.h"

namespace game {

void registerStationComponents() {
    using engine::ComponentTypes;
    ComponentTypes::add<PanelAlchemy>("PanelAlchemy");
    ComponentTypes::add<PanelCrafting>("PanelCrafting");
    ComponentTypes::add<AlchemyCauldron>("AlchemyCauldron");
    ComponentTypes::add<CraftingAnvil>("CraftingAnvil");
}

}  // namespace game

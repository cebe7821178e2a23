/*
 * Registers the world map's component classes with the engine, each under a string equal to its
 * class name.
 */
#include "game/world/WorldComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/world/HuntingItem.h"
#include "game/world/PanelHuntingSettings.h"
#include "game/world/PanelLicenceBuy.h"
#include "game/world/PanelMissionInfo.h"
#include "game/world/PanelWorldType.h"
#include "game/world/WorldMissions.h"
#include "game/world/WorldViewSettings.h"

namespace game {

// The strings are keys of their own: renaming a class in C++ does not change its key, and a
// further component needs its own line here.
void registerWorldComponents() {
    engine::ComponentTypes::add<WorldViewSettings>("WorldViewSettings");
    engine::ComponentTypes::add<PanelWorldType>("PanelWorldType");
    engine::ComponentTypes::add<WorldMissions>("WorldMissions");
    engine::ComponentTypes::add<PanelMissionInfo>("PanelMissionInfo");
    engine::ComponentTypes::add<HuntingItem>("HuntingItem");
    engine::ComponentTypes::add<PanelHuntingSettings>("PanelHuntingSettings");
    engine::ComponentTypes::add<PanelLicenceBuy>("PanelLicenceBuy");
}

}  // namespace game

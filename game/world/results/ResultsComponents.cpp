/*
 * Ties each of the four result panels to its name in the engine's component registry; the names
 * are plain strings, so renaming a class does not change the name it is registered under.
 */
#include "game/world/results/ResultsComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/world/results/PanelBeforeEnd.h"
#include "game/world/results/PanelEndMission.h"
#include "game/world/results/PanelLoot.h"
#include "game/world/results/PanelMissionFailed.h"

namespace game {

void registerResultsComponents() {
    engine::ComponentTypes::add<PanelBeforeEnd>("PanelBeforeEnd");
    engine::ComponentTypes::add<PanelLoot>("PanelLoot");
    engine::ComponentTypes::add<PanelEndMission>("PanelEndMission");
    engine::ComponentTypes::add<PanelMissionFailed>("PanelMissionFailed");
}

}  // namespace game

/*
 * Adds two entries to the engine's component type registry, keyed by class name text.
 */
#include "game/startup/StartupComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/startup/City.h"

namespace game {

void registerStartupComponents() {
    engine::ComponentTypes::add<City>("City");
    engine::ComponentTypes::add<Loading>("Loading");
}

}  // namespace game

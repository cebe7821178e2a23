/*
 * Adds City and Loading to the engine's component registry under those same names.
 */
#include "game/core/CoreComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/core/City.h"

namespace game {

void registerCoreComponents() {
    engine::ComponentTypes::add<City>("City");
    engine::ComponentTypes::add<Loading>("Loading");
}

}  // namespace game
